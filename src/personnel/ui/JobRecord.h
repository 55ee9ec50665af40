#pragma once

#include "personnel/DecreeForm.h"

#include <QDialog>
#include <QHash>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class PictureBox;

// The decree window. Opened on a new decree it edits that decree (issue mode); opened from
// the menu it only shows the decree whose number is typed in Text1 (look-up mode).
class JobRecord : public QDialog
{
    Q_OBJECT
public:
    // Look-up mode.
    explicit JobRecord(AppContext context, QWidget *parent = nullptr);
    // Issue mode, on the decree with this number.
    JobRecord(AppContext context, int64_t decreeNumber, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QLineEdit *addText(const QString &objectName, int maxLength);
    QComboBox *addCombo(const QString &objectName, const QStringList &items);
    void showDecree();
    void showSlots();
    void groupNamed(const QString &name);
    void save();
    void print();
    void lookUp();
    void disableAll();

    AppContext m_context;
    DecreeForm m_form;
    QHash<QString, QLineEdit *> m_texts;
    QHash<QString, QComboBox *> m_combos;
    std::vector<QLabel *> m_slotLabels;
    std::vector<QLineEdit *> m_slotBoxes;
    QPlainTextEdit *m_body = nullptr;
    PictureBox *m_picture = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_print = nullptr;
};
