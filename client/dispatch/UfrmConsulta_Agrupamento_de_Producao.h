#pragma once
// "Consulta Agrupamento Producao": the production grouping's balances, read only, for one
// product group and thickness range (optionally width, subgroups and quality); a double click
// opens the line's sales order for users allowed to see it.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBGrid;
class DBLookupComboBox;
class Field;
class ParallelListBox;
} // namespace vx

class TfrmConsulta_Agrupamento_de_Producao : public QDialog {
public:
    explicit TfrmConsulta_Agrupamento_de_Producao(QWidget *owner = nullptr);

    int ID_de_Qualidade = 0;

    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};
    vx::ClientDataSet cdsAgrupamento_de_Producao{QStringLiteral("cdsAgrupamento_de_Producao")};
    vx::DataSource dsAgrupamento_de_Producao;

    vx::DBLookupComboBox *dblkpGrupo_Produto = nullptr;
    vx::DBCalcEdit *edtEspessura_Inicial = nullptr, *edtEspessura_Final = nullptr, *edtLargura_Inicial = nullptr,
                   *edtLargura_Final = nullptr;
    QLineEdit *edtQualidade = nullptr;
    QToolButton *btnQualidade = nullptr;
    QCheckBox *chkMarcar_Todos = nullptr;
    vx::ParallelListBox *chklbSubGrupo_Produto = nullptr;
    vx::DBGrid *grdAgrupamento = nullptr;

    void btnFiltrarClick();
    void btnQualidadeClick();
    void grdAgrupamentoTitleClick(vx::Field *Campo);
    void grdAgrupamentoDblClick();
};
