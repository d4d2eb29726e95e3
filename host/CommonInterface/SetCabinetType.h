#pragma once

#include "CabinetParam.h"
#include "CommonInterfaceExport.h"

#include <QDialog>
#include <QList>

class CTreeView;

/// A modal dialog in which the user picks one of the cabinet library's types. It can be confirmed only while a type is
/// selected.
class COMMONINTERFACE_EXPORT CSetCabinetType : public QDialog
{
    Q_OBJECT

public:
    explicit CSetCabinetType(QWidget* parent = nullptr);

    /// Selects the type with that code; none when the library does not know it.
    void SetSelectParam(const SCabinetParam& param);
    /// A default record, of type code 0, while nothing is selected.
    SCabinetParam GetSelectParam() const;

private:
    void InitList();
    void InitLayout();

    QList<SCabinetParam> m_listParam; ///< one for each row
    CTreeView* m_pList;
};
