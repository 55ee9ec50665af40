#pragma once

class DataLink;
class Messages;
class WorkingState;

// What every window and operation is handed: the working state, the databases and the
// way to speak to the clerk.
struct AppContext
{
    WorkingState &state;
    DataLink &data;
    Messages &messages;
};
