#pragma once
// TfrmAlterar_Lote ("Alterar Lote"): corrects a lot production has just generated (its seven
// dimensions, complement, observation and, for material going to stock, its product) and
// sends the result to the server as "alterar_lote". The lot description is rebuilt as the
// user types.
//
// The production receipt window opens it through the registry with the properties
// Serie_Lote, ID_Lote, ID_Terceiro, ID_Almoxarifado and ID_Tipo_Destino (read when shown);
// destination type 3 allows the product to be changed.

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDialog>
#include <QString>

#include <array>

class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmAlterar_Lote : public QDialog {
public:
    explicit TfrmAlterar_Lote(QWidget *owner = nullptr);

    // ---- Inputs ----
    QString Serie_Lote;
    int ID_Lote = 0;
    int ID_Terceiro = 0;
    int ID_Almoxarifado = 0; // set by the caller, not used here
    int ID_Tipo_Destino = 0;

    // ---- State ----
    int ID_Produto = 0;
    int ID_SubGrupo_Produto = 0;
    QString Descricao_Resu_Tipo_Produto;
    QString Material_Decapado;
    vx::Decimal Espessura_Atual;
    vx::Decimal Largura_Atual;
    vx::Decimal Comprimento_Atual;

    // ---- Datasets ----
    vx::ClientDataSet cdsCQ_Tipo_Revestimento{QStringLiteral("cdsCQ_Tipo_Revestimento")};
    vx::ClientDataSet cdsCE_Localizacao{QStringLiteral("cdsCE_Localizacao")};
    vx::ClientDataSet cdsCE_Tipo_Protetivo{QStringLiteral("cdsCE_Tipo_Protetivo")};

    // ---- Components ----
    QLineEdit *edtLote = nullptr;
    QLineEdit *edtDescricao_Lote = nullptr;
    QLineEdit *edtQualidade = nullptr;
    QLineEdit *edtProduto = nullptr;
    QPushButton *btnProcura_Produto_para_Estoque = nullptr;
    vx::DBCalcEdit *edtEspessura = nullptr;
    vx::DBCalcEdit *edtLargura = nullptr;
    vx::DBCalcEdit *edtComprimento = nullptr;
    vx::DBCalcEdit *edtBase = nullptr;
    vx::DBCalcEdit *edtAba = nullptr;
    vx::DBCalcEdit *edtAbinha = nullptr;
    vx::DBCalcEdit *edtDiametro = nullptr;
    QLineEdit *edtCompl_Lote = nullptr;
    QLineEdit *edtObservacao_Lote = nullptr;
    vx::DBLookupComboBox *dblkpCE_Localizacao = nullptr;
    vx::DBLookupComboBox *dblkpCQ_Tipo_Revestimento = nullptr;
    vx::DBLookupComboBox *dblkpCE_Tipo_Protetivo = nullptr;
    QPushButton *btnGravar = nullptr;

    // ---- Handlers ----
    void FormShow();
    void btnProcura_Produto_para_EstoqueClick();
    void btnGravarClick();
    void Montar_Descricao_Lote_Alterado();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::array<vx::DBCalcEdit *, 7> Medidas() const;
    bool Validar_Tolerancias_Alteracao();
    void Ler_Propriedades();
    void Medida_Alterada();

    bool mostrada_ = false;
};
