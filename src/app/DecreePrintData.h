#pragma once

#include "common/Amount.h"

#include <QImage>
#include <QString>
#include <vector>

// What the decree printout shows of one decree, gathered by the window that prints it and
// handed to AppContext::printDecree (the report engine stands above that window). The texts
// are as stored, trailing blanks removed.
struct DecreePrintData
{
    struct Constant
    {
        QString caption;
        Amount amount;
    };

    QString organisation;
    QString manager;
    QString accountant;

    QString number;
    QString date;
    QString doDate;
    QString employeeCode;
    QString yearsOfService;   // "-" without an employment date
    QString name;
    QString familyName;
    QString fatherName;
    QString idNumber;
    QString idPlace;
    QString birthDate;
    QString education;
    QString entryDate;
    QString married;
    QString children;
    QString group;
    QString job;
    QString place;
    QString decreeType;
    QString body;
    std::vector<Constant> constants;   // every slot in use, in slot order
    QImage photograph;
};
