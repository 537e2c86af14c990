#pragma once
// "Lista de Chamados Técnicos Pendentes": every user's requests without a solution, with their
// type, category, requester and responsible; a title click sorts, a double click opens the
// request window on the row's request.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

namespace vx {
class DBGrid;
}

class TfrmIT_Solicitacao_Lista_Chamados_Pendentes : public QDialog {
public:
    explicit TfrmIT_Solicitacao_Lista_Chamados_Pendentes(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPendentes{QStringLiteral("cdsPendentes")};
    vx::DataSource dsPendentes;
    vx::DBGrid *dbgPendentes = nullptr;

    void dbgPendentesDblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool shown_ = false;
};
