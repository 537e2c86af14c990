#pragma once
// TfrmProcura_CO_Contrato ("Procura de Contratos"): the search of the contract window's Filter.
// It leaves the select of the current company's contracts matching the criteria in Sentenca_SQL
// (also a property): everybody's with behaviour 63, else those the user created or approves;
// empty when no criterion was given.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

// The supplier search of the contract windows: suppliers (type 2 preselected), carriers and
// suppliers of non-productive material. ID 0 when none was chosen.
struct TFornecedor_Contrato {
    int ID = 0;
    QString Razao_Social;
    QString CNPJ_CPF;
};
TFornecedor_Contrato Procurar_Fornecedor_Contrato(QWidget *Dono);
// The payment condition search for purchases: the condition chosen (0 when none) and its name.
struct TCondicao_Contrato {
    int ID = 0;
    QString Descricao;
};
TCondicao_Contrato Procurar_Condicao_Contrato(QWidget *Dono);

class TfrmProcura_CO_Contrato : public QDialog {
public:
    explicit TfrmProcura_CO_Contrato(QWidget *owner = nullptr);

    QString Sentenca_SQL; // out

    // ---- Window state ----
    int ID_Terceiro = 0;
    int ID_Produto = 0;
    int ID_Condicao_Pagamento = 0;
    bool Permitir_Filtro_de_Todos_Contratos = false;

    vx::ClientDataSet cdsStatus_Contrato{QStringLiteral("cdsStatus_Contrato")};

    vx::DBDateEdit *edtInicial_Inclusao = nullptr, *edtFinal_Inclusao = nullptr;
    vx::DBDateEdit *edtInicial_Aprovacao = nullptr, *edtFinal_Aprovacao = nullptr;
    vx::DBDateEdit *edtInicial_Validade = nullptr, *edtFinal_Validade = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    QToolButton *btnProcura_Fornecedor = nullptr;
    QLineEdit *edtProduto = nullptr;
    QToolButton *btnProcura_Produto = nullptr;
    QLineEdit *edtCondicao_Pagamento = nullptr;
    QToolButton *btnProcura_Cond_Pagto = nullptr;
    vx::DBCalcEdit *edtID_Contrato = nullptr;
    vx::DBCalcEdit *edID_Contrato_Item_Recebimento = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Contrato = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnFiltrarClick();
    void btnProcura_FornecedorClick();
    void btnProcura_ProdutoClick();
    void btnProcura_Cond_PagtoClick();

protected:
    void showEvent(QShowEvent *event) override;
};
