#pragma once
// Replaces a carrier's per-ton cost by a new one in all its freight-table rows of one truck
// type at once ("atualizar_custo_frete_por_transportadora"). The grid lists the rows of the
// carrier and truck type, only those at the current cost once one is typed; the update asks
// for a confirmation and the grid then shows the new costs.
//
// The current cost must exist among the rows of the chosen truck type, the only rows the
// update changes, so a confirmed update is never one that finds nothing to change; should
// another workstation change them meanwhile, the server's count of changed rows tells the
// user. A refusal of the server is shown and leaves the costs typed.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace vx {
class DBCalcEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Atualizacao_Custo_Frete_por_Transportadora : public QDialog {
public:
    explicit TfrmPG_Atualizacao_Custo_Frete_por_Transportadora(QWidget *owner = nullptr);

    int ID_Transportadora = 0;
    // The select of the grid last loaded.
    QString sSQL;

    vx::ClientDataSet cdsPG_Transportadora_Valor_Frete{QStringLiteral("cdsPG_Transportadora_Valor_Frete")};
    vx::ClientDataSet cdsPG_Tipo_Caminhao{QStringLiteral("cdsPG_Tipo_Caminhao")};
    vx::DataSource dsPG_Transportadora_Valor_Frete;

    QLineEdit *edtNome_Transportadora = nullptr;
    QLineEdit *edtCNPJ_CPF_Transportadora = nullptr;
    QPushButton *btnProcura_Transportadora = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Caminhao = nullptr;
    vx::DBGrid *grdRegistros_Existentes = nullptr;
    vx::DBCalcEdit *edtCusto_Atual = nullptr;
    vx::DBCalcEdit *edtCusto_Novo = nullptr;
    QPushButton *btnAtualizar_Custo_Frete = nullptr;

    void btnProcura_TransportadoraClick();
    void btnAtualizar_Custo_FreteClick();
    // Loads the rows of the carrier and truck type (at the current cost when one is typed).
    void Carregar_Grid();

private:
    qint64 Tipo_Caminhao() const;
};
