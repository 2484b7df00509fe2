#pragma once

class QString;

// How a message box's content reports to the box.
class MessageBoxDelegate
{
public:
    virtual void onClickedYes() = 0;
    virtual void onClickedNo() = 0;
    virtual void onClickedCustomOperation(int operationIndex) = 0;
    virtual void onCheckStateChanged(bool checked) = 0;
    virtual void onLinkActivated(const QString &link) = 0;

protected:
    ~MessageBoxDelegate() = default;
};
