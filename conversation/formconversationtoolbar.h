#pragma once

#include <QWidget>

class FormSearchBar;
class PlatformElidedLabelCustom;
class PlatformPushButtonNormal;

// The bar over the course list: the name of the user's organisation and the
// button that opens the create-group window. Its search bar is hidden once
// the kernel's data is there.
class FormConversationToolbar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormConversationToolbar)

public:
    explicit FormConversationToolbar(QWidget *parent = nullptr);

    // The create-group web window of the features library; nothing while the
    // features library has no instance.
    static void openCreateGroupWindow();

    PlatformPushButtonNormal *createButton() const { return m_pBtnCreateTgroup; }
    PlatformElidedLabelCustom *companyName() const { return m_pCompanyName; }
    FormSearchBar *searchBar() const { return m_pSearchBar; }

public slots:
    void on_btnCreateTgroup_clicked(bool checked);

private:
    void setupUi();
    void setUpFromKernel();

    PlatformPushButtonNormal *m_pBtnCreateTgroup = nullptr;
    PlatformElidedLabelCustom *m_pCompanyName = nullptr;
    FormSearchBar *m_pSearchBar = nullptr;
};
