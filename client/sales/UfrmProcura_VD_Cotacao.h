#pragma once
// "Procura de Cotação de Vendas": collects criteria and composes the select of the matching
// quotations without running it. The quotation window loads the select; the quotation analysis
// sets Filtro_para_Analise_de_Cotacoes (as a property too) for its own columns. Closed by the
// user, Sentenca_SQL stays empty; it is also left as a property when the dialog closes.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
} // namespace vx

class TfrmProcura_VD_Cotacao : public QDialog {
public:
    explicit TfrmProcura_VD_Cotacao(QWidget *owner = nullptr);

    QString Sentenca_SQL;
    bool Filtro_para_Analise_de_Cotacoes = false;

    vx::ClientDataSet cdsVD_Status_Cotacao{QStringLiteral("cdsVD_Status_Cotacao")};
    vx::ClientDataSet cdsVD_Motivo_Cancelamento{QStringLiteral("cdsVD_Motivo_Cancelamento")};

    vx::DBCalcEdit *edtID_Cotacao_Venda = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QComboBox *dblkpStatus_Cotacao_Venda = nullptr, *dblkpMotivo_Cancelamento = nullptr;
    QLineEdit *edtRepresentante = nullptr, *edtCliente = nullptr, *edtNome_Cliente = nullptr, *edtMunicipio = nullptr, *edtUF = nullptr,
              *edtProduto = nullptr, *edtDescricao = nullptr;
    QToolButton *btnProcurar_Representante = nullptr, *btnProcura_Cliente = nullptr, *btnBuscar_Produto = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnProcurar_RepresentanteClick();
    void btnProcura_ClienteClick();
    void btnBuscar_ProdutoClick();
    void dblkpStatus_Cotacao_VendaChange();
    void btnFiltrarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    int ID_Representante = 0;
    int ID_Terceiro = 0;
    int ID_Produto = 0;
};
