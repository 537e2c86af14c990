#pragma once
// The periods during which each credit-insurer limit was in force ("Histórico dos Limites de
// Crédito das Seguradoras"), from the copies of the third parties' rows: the first grid for
// the third party, the second for the other records of its CNPJ root in every company. Only
// companies of groups 1, 2 and 10 are listed. Opened by the credit information window, by
// name with the property of the same name:
//
//   vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico", this,
//       [&](QWidget &w) { w.setProperty("ID_Terceiro_Atual", terceiro); });

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QPushButton;
namespace vx {
class DBGrid;
}

class TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico : public QDialog {
public:
    explicit TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico(QWidget *owner = nullptr);

    int ID_Terceiro_Atual = 0;

    vx::ClientDataSet cdsHistorico_Cliente{QStringLiteral("cdsHistorico_Cliente")};
    vx::ClientDataSet cdsHistorico_Raiz{QStringLiteral("cdsHistorico_Raiz")};
    vx::DataSource dsHistorico_Cliente;
    vx::DataSource dsHistorico_Raiz;
    vx::DBGrid *dbgHistorico_Cliente = nullptr;
    vx::DBGrid *dbgHistorico_Raiz = nullptr;
    QPushButton *btnSair = nullptr;

    // The select of one grid: Condicao restricts the copies (alias A).
    QString Montar_SQL_Historico_Limites(const QString &Condicao) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Aberto_ = false;
};
