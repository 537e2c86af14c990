#pragma once
// "Cálculo de Cotação de Vendas": the server's quotation calculation for an item of a sales
// order that came from no quotation. The order item window opens it by name with the public
// fields set as properties of the same names (Espessura, Largura, Aliquota_ICMS and
// Valor_Unitario as numbers or decimal texts with a full stop); nothing is stored. The width
// and the freight type may be changed and calculated again.

#include "client/sales/Cotacao_Calculo.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDialog>
#include <QString>

#include <map>

class QComboBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
}

class TfrmVisualiza_Calculo_Cotacao_Vendas : public QDialog {
public:
    explicit TfrmVisualiza_Calculo_Cotacao_Vendas(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Pedido_Venda = 0;
    vx::Decimal Espessura;
    vx::Decimal Largura; // 1200 for products whose subgroup carries no width of its own
    int ID_Produto = 0;
    QString Cod_Tipo_Revestimento;
    int ID_Qualidade_Material = 0;
    int ID_Embalagem = 0;
    vx::Decimal Aliquota_ICMS;
    vx::Decimal Valor_Unitario; // 0 or less: the item has no price

    vx::ClientDataSet cdsCotacao_Tipo_Frete{QStringLiteral("cdsCotacao_Tipo_Frete")};

    QLineEdit *edtICMS = nullptr, *edtCondicao_Pagamento = nullptr, *edtTipo_Distribuicao = nullptr, *edtCusto_Frete = nullptr,
              *edtEmbalagem = nullptr, *edtTipo_Produto = nullptr, *edtQualidade = nullptr;
    vx::DBCalcEdit *edtLargura = nullptr;
    QComboBox *dblkpCotacao_Tipo_Frete = nullptr;
    QPushButton *Button1 = nullptr;
    // The result edits by reply element; "Lucratividade: " under "lucratividade".
    std::map<QString, vx::DBCalcEdit *> Resultados;
    Grades_Sensibilidade Grades;

    void FormShow();
    void Button1Click();
    void dblkpCotacao_Tipo_FreteChange();
    // The request of the values shown (its exact text).
    QString Comando_Calculo() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Calcular_Cotacao();
    void Calcular_Comissao_pela_Margem();
    void Preencher_Grade_Sensibilidade();
    void Ler_Propriedades();

    int ID_Condicao_Pagamento = 0;
    int ID_Tipo_Distribuicao = 0;
    int ID_Tipo_Produto = 0;
    QString Material_Decapado;
    bool shown_ = false;
};
