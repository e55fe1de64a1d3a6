#pragma once
// A file dialog's list without some files: a proxy over the dialog's file
// model that drops the rows of the named paths (compared as absolute,
// clean paths).
#include <QSortFilterProxyModel>
#include <QStringList>

class HiddenFilesFilter : public QSortFilterProxyModel {
public:
    HiddenFilesFilter(const QStringList& paths, QObject* parent);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    QStringList m_hidden;
};
