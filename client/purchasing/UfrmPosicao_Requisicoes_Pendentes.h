#pragma once
// TfrmPosicao_Requisicoes_Pendentes ("Requisições Pendentes"): the approved, active requisition
// items of the current company that still need a quantity, by their deadline. From the main
// menu it lists them (and prints the list); in inclusion mode (Incluir_Item_em_Cotacao, with
// ID_Cotacao, both also properties) a double-click makes the row an item of that quotation,
// and only rows of the kind of the quotation's active items (product or service) are listed.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QPushButton;
namespace vx {
class DBGrid;
}

class TfrmPosicao_Requisicoes_Pendentes : public QDialog {
public:
    explicit TfrmPosicao_Requisicoes_Pendentes(QWidget *owner = nullptr);

    bool Incluir_Item_em_Cotacao = false;
    int ID_Cotacao = 0;

    vx::ClientDataSet cdsRequisicoes_Pendentes{QStringLiteral("cdsRequisicoes_Pendentes")};
    vx::DataSource dsRequisicoes_Pendentes;
    vx::DBGrid *dbgRequisicoes_Pendentes = nullptr;
    QPushButton *btnRelatorio = nullptr;

    // The list's select for the company; Somente_Produtos 1 keeps items with a product, 0 those
    // without, -1 both.
    static QString Sentenca_Pendentes(int Empresa, int Somente_Produtos);

    void showEvent(QShowEvent *event) override;
    void Carregar();
    void dbgRequisicoes_PendentesDblClick();
    void btnRelatorioClick();

private:
    bool Mostrado_ = false;
};
