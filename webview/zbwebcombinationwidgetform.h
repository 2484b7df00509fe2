#pragma once

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

#include "toolkit/platformlabel.h"
#include "toolkit/pngmovie.h"

namespace Ui {

// The child tree of the web combination widget: a loading page and a failure
// page stacked in one layout; the web view itself lies outside it.
class ZBWebCombinationWidget
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widgetLoading = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *widget_4 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    PngMovie *loadingMovie = nullptr;
    QWidget *widget_3 = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *label_5 = nullptr;
    QWidget *widgetFailed = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *loadFailedPic = nullptr;
    QWidget *widget_2 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *label_2 = nullptr;
    PlatformLabelNormal *label_4 = nullptr;
    PlatformLabelNormal *refreshPage = nullptr;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ZBWebCombinationWidget"));
        form->resize(418, 648);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        widgetLoading = new QWidget(form);
        widgetLoading->setObjectName(QStringLiteral("widgetLoading"));
        widgetLoading->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        verticalLayout_2 = new QVBoxLayout(widgetLoading);
        verticalLayout_2->setSpacing(10);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        verticalLayout_2->addItem(vSpacer());
        widget_4 = new QWidget(widgetLoading);
        widget_4->setObjectName(QStringLiteral("widget_4"));
        horizontalLayout_3 = new QHBoxLayout(widget_4);
        horizontalLayout_3->setSpacing(0);
        horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
        loadingMovie = new PngMovie(widget_4);
        loadingMovie->setObjectName(QStringLiteral("loadingMovie"));
        loadingMovie->setFixedSize(30, 30);
        horizontalLayout_3->addWidget(loadingMovie);
        verticalLayout_2->addWidget(widget_4);
        widget_3 = new QWidget(widgetLoading);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        horizontalLayout_4 = new QHBoxLayout(widget_3);
        label_5 = new QLabel(widget_3);
        label_5->setObjectName(QStringLiteral("label_5"));
        label_5->setStyleSheet(QStringLiteral("color: #6C7D91;"));
        label_5->setAlignment(Qt::AlignCenter);
        horizontalLayout_4->addWidget(label_5);
        verticalLayout_2->addWidget(widget_3);
        verticalLayout_2->addItem(vSpacer());
        verticalLayout->addWidget(widgetLoading);

        widgetFailed = new QWidget(form);
        widgetFailed->setObjectName(QStringLiteral("widgetFailed"));
        widgetFailed->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        verticalLayout_3 = new QVBoxLayout(widgetFailed);
        verticalLayout_3->setSpacing(10);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        verticalLayout_3->addItem(vSpacer());
        widget = new QWidget(widgetFailed);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedHeight(140);
        horizontalLayout = new QHBoxLayout(widget);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        loadFailedPic = new QLabel(widget);
        loadFailedPic->setObjectName(QStringLiteral("loadFailedPic"));
        loadFailedPic->setFixedSize(158, 140);
        loadFailedPic->setStyleSheet(
            QStringLiteral("image: url(:/res/common/page/loadPageError.png);"));
        horizontalLayout->addWidget(loadFailedPic);
        verticalLayout_3->addWidget(widget);
        widget_2 = new QWidget(widgetFailed);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        widget_2->setFixedHeight(20);
        horizontalLayout_2 = new QHBoxLayout(widget_2);
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        horizontalLayout_2->addItem(hSpacer());
        label_2 = new QLabel(widget_2);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setFixedSize(20, 20);
        label_2->setStyleSheet(QStringLiteral("image: url(:/res/common/page/refresh.png);"));
        horizontalLayout_2->addWidget(label_2);
        label_4 = new PlatformLabelNormal(widget_2);
        label_4->setObjectName(QStringLiteral("label_4"));
        label_4->setStyleSheet(QStringLiteral("color: #6C7D91;"));
        horizontalLayout_2->addWidget(label_4);
        refreshPage = new PlatformLabelNormal(widget_2);
        refreshPage->setObjectName(QStringLiteral("refreshPage"));
        refreshPage->setStyleSheet(QStringLiteral(
            "#refreshPage { color: #2F5AFF; } #refreshPage:hover { color: #6D8BFF; }"));
        refreshPage->setCursor(Qt::PointingHandCursor);
        horizontalLayout_2->addWidget(refreshPage);
        horizontalLayout_2->addItem(hSpacer());
        verticalLayout_3->addWidget(widget_2);
        verticalLayout_3->addItem(vSpacer());
        verticalLayout->addWidget(widgetFailed);

        retranslateUi(form);
    }

    void retranslateUi(QWidget *form)
    {
        form->setWindowTitle(QCoreApplication::translate("ZBWebCombinationWidget", "Form"));
        label_5->setText(QCoreApplication::translate("ZBWebCombinationWidget", "加载中..."));
        label_4->setText(QCoreApplication::translate("ZBWebCombinationWidget", "加载失败，"));
        refreshPage->setText(QCoreApplication::translate("ZBWebCombinationWidget", "刷新重试"));
    }

private:
    static QSpacerItem *vSpacer()
    {
        return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    }
    static QSpacerItem *hSpacer()
    {
        return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    }
};

} // namespace Ui
