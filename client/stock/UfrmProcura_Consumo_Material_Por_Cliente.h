#pragma once
// The filter dialog of the material consumption per customer ("Procura Consumo Material Por
// Cliente"): product group and type, quality (from the quality tree), dimension ranges,
// pickled or oiled, issue dates and customer, turned into one select of the invoiced lots of
// the current company, within the representatives the user may see. "Filtrar" leaves it in
// Sentenca_SQL and closes; closed any other way Sentenca_SQL stays empty.
//
//   TfrmProcura_Consumo_Material_Por_Cliente filtro(this);
//   vx::showModal(filtro);
//   if (!filtro.Sentenca_SQL.isEmpty()) …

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
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_Consumo_Material_Por_Cliente : public QDialog {
public:
    explicit TfrmProcura_Consumo_Material_Por_Cliente(QWidget *owner = nullptr);

    // ---- Output and choices ----
    QString Sentenca_SQL;
    int ID_Terceiro = 0;
    int ID_Qualidade_Selecionada = 0;
    int ID_Grupo_de_Qualidade_Selecionada = 0;

    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsCE_Tipo_Produto{QStringLiteral("cdsCE_Tipo_Produto")};

    // ---- Components ----
    vx::DBLookupComboBox *dblkpGrupo_Produto = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Produto = nullptr;
    QLineEdit *edtQualidade = nullptr;
    QToolButton *btnBuscarQualidade = nullptr;
    QComboBox *cbDecapado = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    QLineEdit *edtCliente = nullptr;
    QToolButton *btnProcura_Fornecedor = nullptr;
    vx::DBCalcEdit *edtEspessura_Inicial = nullptr;
    vx::DBCalcEdit *edtEspessura_Final = nullptr;
    vx::DBCalcEdit *edtLargura_Inicial = nullptr;
    vx::DBCalcEdit *edtLargura_Final = nullptr;
    vx::DBCalcEdit *edtComprimento_Inicial = nullptr;
    vx::DBCalcEdit *edtComprimento_Final = nullptr;
    vx::DBCalcEdit *edtBase_Inicial = nullptr;
    vx::DBCalcEdit *edtBase_Final = nullptr;
    vx::DBCalcEdit *edtAba_Inicial = nullptr;
    vx::DBCalcEdit *edtAba_Final = nullptr;
    vx::DBCalcEdit *edtAbinha_Inicial = nullptr;
    vx::DBCalcEdit *edtAbinha_Final = nullptr;
    vx::DBCalcEdit *edtDiametro_Inicial = nullptr;
    vx::DBCalcEdit *edtDiametro_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;

    // ---- Handlers ----
    void FormActivate();
    void dblkpGrupo_ProdutoChange();
    void btnBuscarQualidadeClick();
    void btnProcura_FornecedorClick();
    void btnFiltrarClick();

    // The base part of the select (columns, tables, joins, company, status and the
    // representative rule); empty, after its message, when the user may not filter.
    QString Montar_Sentenca_Base() const;
    // The criteria appended to the base part, in their order.
    QString Montar_Criterios() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int Grupo_Escolhido() const;
    int Tipo_Escolhido() const;
    bool Algum_Criterio() const;

    bool ativado_ = false;
};
