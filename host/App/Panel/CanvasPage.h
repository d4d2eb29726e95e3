#pragma once

#include "CabinetRecords.h"
#include "PanelPage.h"

#include <QMap>

#include <functional>

/// A page that belongs to some of the canvas's property page ids.
class CCanvasPage : public CPanelPage
{
    Q_OBJECT

public:
    bool IsShownFor(int nViewID, const QList<int>& propertyIDs) const final;

protected:
    CCanvasPage(const QString& strTitle, QList<int> propertyIDs, SPanelContext context, QWidget* parent);

    static QMap<QUuid, SCabinetInfo> GetSelectedCabinets(bool bWithGroups);

    /// Runs the edit between the two calls that tell the canvas of it.
    void EditCanvas(const std::function<void()>& edit) const;

    /// Appends one button for each tip. Button n shows the icon <name>n and sends n as that property.
    void AddChoiceButtons(const QString& strIconName, const QStringList& tips, int nProperty);

private:
    const QList<int> m_propertyIDs;
};
