#pragma once

#include "conversation/conversationitem.h"

// What the four row kinds share: one widget pool of their row form for every
// view, the row height, and the pool's bookkeeping as rows come and go.
template<class Form, int RowHeight> class PooledConversationItem : public ConversationItem
{
public:
    static CommonTreeViewItemWidgetPool &widgetPool()
    {
        static CommonTreeViewItemWidgetPool s_pool;
        return s_pool;
    }

    // CommonTreeViewItem
    int getItemHeight() override { return isHidden() ? 0 : RowHeight; }
    void releaseItemWidget(QWidget *widget) override { releaseForm(widgetPool(), widget); }
    void onAttached() override { attachPool(widgetPool()); }
    void onDetached() override { detachPool(widgetPool()); }

protected:
    Form *takePooledForm() { return takeForm<Form>(widgetPool()); }
};
