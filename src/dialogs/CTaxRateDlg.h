#pragma once

#include <QDialog>

class QLineEdit;

// The tax rate in percent, typed or stepped by a quarter point with the
// arrows beside the field.
class CTaxRateDlg final : public QDialog
{
public:
    explicit CTaxRateDlg(QWidget* parent = nullptr);

    // Shown with two decimals; set before the dialog runs.
    void SetRate(float rate);
    // The last rate read from the field.
    float Rate() const { return m_rate; }

protected:
    // Closes only once the field holds a number from 0 to 100.
    void accept() override;

private:
    // The arrows reported `step`: -1 up, +1 down.
    void OnStep(int step);
    // Reads the field into the rate; a number outside 0 to 100 still counts
    // as read. False, after telling the user, unless it held one in range.
    bool ReadRate();
    void ShowRate();

    float m_rate = 0.0f;
    QLineEdit* m_field = nullptr;
};
