#pragma once
// The production grouping's search dialog: delivery dates, customer to keep or to leave out,
// situation, product description, customer's material code and purchase order, the seven
// dimension ranges, product group, quality, and the checked product subgroups and order types.
// It sends nothing: "Filtrar" checks that some criterion was given and leaves the choices in
// its public fields and controls, from which the grouping adds its clauses (Clausulas()).

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
class ParallelListBox;
} // namespace vx

// The product subgroups a user may choose (all but subgroup 8; only the user's own ones in the
// current company when the user has any), into the check list, all checked.
void Carregar_SubGrupos_Agrupamento(vx::ClientDataSet &Tabela, vx::ParallelListBox &Lista);
// The subgroup clause: the checked ones, or the user's own ones when none is checked and the
// user has any; empty otherwise.
QString Clausula_SubGrupos_Agrupamento(const vx::ParallelListBox &Lista);
// "Campo Between a and b" when both bounds are above 0; empty otherwise.
QString Clausula_Faixa_Agrupamento(const QString &Campo, const vx::DBCalcEdit &Inicial, const vx::DBCalcEdit &Final);
// A dimension bound: a calculator edit in the format given, taking a full stop as the comma.
vx::DBCalcEdit *Medida_Agrupamento(const QString &Formato);
// The quality pick list of the quality module over the company's qualities; true when one was
// chosen (its code and description returned).
bool Procurar_Qualidade_Agrupamento(int &ID_Qualidade, QString &Descricao);

class TfrmProcura_Agrupamento_de_Producao : public QDialog {
public:
    explicit TfrmProcura_Agrupamento_de_Producao(QWidget *owner = nullptr);

    bool Filtro_Pressionado = false;
    int ID_de_Terceiro = 0;
    int ID_Terceiro_Exceto = 0;
    int ID_de_Qualidade = 0;
    QString ID_VD_Tipo_Pedido_Selecionado;   // "1, 6"
    QString SubGrupos_Produto_Selecionados;  // "1,3"

    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};
    vx::ClientDataSet cdsVD_Tipo_Pedido{QStringLiteral("cdsVD_Tipo_Pedido")};

    vx::DBDateEdit *edtInicial_Entrega = nullptr, *edtFinal_Entrega = nullptr;
    QLineEdit *edtCliente = nullptr, *edtSituacao_Entrega = nullptr, *edtDescricao_Produto = nullptr,
              *edtCodigo_Material_Cliente = nullptr, *edtPedido_Compra_Cliente = nullptr, *edtQualidade = nullptr;
    QToolButton *btnCliente = nullptr, *btnQualidade = nullptr;
    QCheckBox *chkNao_Filtrar_Cliente = nullptr, *chkMarcar_Todos = nullptr;
    vx::DBCalcEdit *edtEspessura_Inicial = nullptr, *edtEspessura_Final = nullptr, *edtLargura_Inicial = nullptr,
                   *edtLargura_Final = nullptr, *edtComprimento_Inicial = nullptr, *edtComprimento_Final = nullptr,
                   *edtBase_Inicial = nullptr, *edtBase_Final = nullptr, *edtAba_Inicial = nullptr, *edtAba_Final = nullptr,
                   *edtAbinha_Inicial = nullptr, *edtAbinha_Final = nullptr, *edtDiametro_Inicial = nullptr,
                   *edtDiametro_Final = nullptr;
    vx::DBLookupComboBox *dblkpGrupo_Produto = nullptr;
    vx::ParallelListBox *chklbSubGrupo_Produto = nullptr, *chklbTipo_Pedido = nullptr;

    // The filter clauses of the chosen criteria, in the grouping's order.
    QString Clausulas() const;

    void btnClienteClick();
    void btnQualidadeClick();
    void chkMarcar_TodosClick();
    void btnFiltrarClick();
};
