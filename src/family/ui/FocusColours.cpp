/*
 * Sets the focus colours through style sheets on a whole window or a single entry box. For a box,
 * it also installs a filter that selects the text each time the box gains focus.
 */
#include "family/ui/FocusColours.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace FocusColours {

namespace {

// A click that gives the focus also places the caret: select after it has.
class SelectOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto *box = qobject_cast<QLineEdit *>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        // Returning false lets the box still handle its own focus event.
        return false;
    }
};

} // namespace

void apply(QWidget *window)
{
    window->setStyleSheet(QStringLiteral("QPushButton { background-color: #E0E0E0; padding: 4px 12px; }"
                                         "QPushButton:focus { background-color: #FFC0FF; }"));
}

void applyToBox(QLineEdit *box)
{
    box->setStyleSheet(QStringLiteral("QLineEdit { background-color: #FFE0C0; }"
                                      "QLineEdit:focus { background-color: #C0FFC0; }"));
    // The filter is parented to the box, so it is deleted with it.
    box->installEventFilter(new SelectOnFocus(box));
}

} // namespace FocusColours
