#pragma once

class CommonTreeViewItem;

// The one comparison by which a list owner orders the children of an item.
class CommonTreeSortDelegate
{
public:
    // -1 puts a before b, 0 calls them equal (their order then stays fixed),
    // any other value puts b before a.
    virtual int compare(CommonTreeViewItem *a, CommonTreeViewItem *b) = 0;

protected:
    ~CommonTreeSortDelegate() = default;
};
