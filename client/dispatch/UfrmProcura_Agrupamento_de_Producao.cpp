/*
 * Gathers the criteria for a search of production groupings and turns them into conditions to
 * append to a select. The constructor opens the lookup tables and fills the check lists; "Filtrar"
 * stores the checked ids, refuses an empty search and closes the dialog; Clausulas then builds the
 * text from the controls and the stored ids. It must therefore be called after "Filtrar" and while
 * the dialog still exists. The functions ahead of the class hold the parts that do not depend on
 * the dialog: subgroup loading, the subgroup and range conditions, and the quality search.
 */
#include "client/dispatch/UfrmProcura_Agrupamento_de_Producao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace procura_agrupamento {

// This subgroup is left out of the check list, so it cannot be ticked.
constexpr int SubGrupo_Fora_da_Lista = 8;

// Rebuilds a check list from an open dataset. Each line shows the description and carries the id
// as hidden text, which is what checkedHidden later returns. All lines start checked, and the
// dataset is left at its end.
void Preencher(vx::ParallelListBox &Lista, vx::ClientDataSet &Tabela, const QString &Id, const QString &Descricao)
{
    // Clearing first keeps a second load from doubling the lines.
    Lista.clearLines();
    for (Tabela.first(); !Tabela.eof(); Tabela.next()) {
        const int linha = Lista.addLine(Tabela.fieldByName(Descricao)->asString().trimmed(), {Tabela.fieldByName(Id)->asString()});
        Lista.setChecked(linha, true);
    }
}

// Returns the select itself, not its result, so that the same text serves as a test and as a
// subselect inside other conditions.
QString Subgrupos_do_Usuario()
{
    return QStringLiteral("Select ID_SubGrupo_Produto From CA_Entidade_Empresa_SubGrupo_Produto Where ID_Empresa = %1 and ID_Entidade = %2")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual));
}

// A user with no subgroup assigned counts as unrestricted, not as barred from all of them; both
// callers add their limit only when this is true.
bool Usuario_Tem_SubGrupos()
{
    return !Select_Generico_Valor_SCE(Subgrupos_do_Usuario()).trimmed().isEmpty();
}

} // namespace procura_agrupamento

// The edit is returned without a parent, so the caller has to place it in a form.
vx::DBCalcEdit *Medida_Agrupamento(const QString &Formato)
{
    auto *edit = new vx::DBCalcEdit;
    edit->setDisplayFormat(Formato);
    edit->setDotAsComma(true);
    vx::fixWidthToDigits(edit, 9);
    return edit;
}

// Loads the subgroups the user may choose, in order of description, into both the dataset and the
// list. The ordering is appended last because the user's limit, when there is one, must come
// before it in the Where.
void Carregar_SubGrupos_Agrupamento(vx::ClientDataSet &Tabela, vx::ParallelListBox &Lista)
{
    using namespace procura_agrupamento;
    QString sql = QStringLiteral("Select ID_SubGrupo_Produto, Descricao_SubGrupo_Produto From CE_SubGrupo_Produto Where ID_SubGrupo_Produto <> %1")
                      .arg(SubGrupo_Fora_da_Lista);
    if (Usuario_Tem_SubGrupos())
        sql += QStringLiteral(" and ID_SubGrupo_Produto in (%1)").arg(Subgrupos_do_Usuario());
    sql += QStringLiteral(" Order By Descricao_SubGrupo_Produto");
    // Closed first, so that the same dataset can be loaded again with a new select.
    Tabela.close();
    Abrir_Tabela(Tabela, QStringLiteral("SCE"), QStringLiteral("dspCE_SubGrupo_Produto"), sql);
    Preencher(Lista, Tabela, QStringLiteral("ID_SubGrupo_Produto"), QStringLiteral("Descricao_SubGrupo_Produto"));
}

// Three outcomes. With ids 3 and 7 ticked, the condition is TP.ID_SubGrupo_Produto in (3,7). With
// nothing ticked, a user with assigned subgroups is still held to those. With nothing ticked and
// no assignment, the text is empty and every subgroup passes.
QString Clausula_SubGrupos_Agrupamento(const vx::ParallelListBox &Lista)
{
    using namespace procura_agrupamento;
    const std::optional<QString> marcados = vx::sqlNumberList(Lista.checkedHidden().join(QStringLiteral(",")));
    if (marcados && !marcados->isEmpty())
        return QStringLiteral(" and TP.ID_SubGrupo_Produto in (") + *marcados + QStringLiteral(")");
    if (Usuario_Tem_SubGrupos())
        return QStringLiteral(" and TP.ID_SubGrupo_Produto in (%1)").arg(Subgrupos_do_Usuario());
    return QString();
}

// Both ends must be above zero, otherwise the range is ignored: 2 to 5 gives Between 2 and 5, ends
// included, while 2 to 0 gives no condition. The ends are not swapped, so 5 to 2 matches no row.
QString Clausula_Faixa_Agrupamento(const QString &Campo, const vx::DBCalcEdit &Inicial, const vx::DBCalcEdit &Final)
{
    const vx::Decimal de = Inicial.value(), ate = Final.value();
    if (de <= vx::Decimal() || ate <= vx::Decimal())
        return QString();
    return QStringLiteral(" and %1 Between %2 and %3").arg(Campo, vx::sqlNumber(de), vx::sqlNumber(ate));
}

// Returns true only for a chosen quality. The two output arguments are written only in that case,
// so leaving the search without a choice keeps the caller's earlier one.
bool Procurar_Qualidade_Agrupamento(int &ID_Qualidade, QString &Descricao)
{
    QString codigo, descricao;
    Abrir_Procura_Generica_SCQ(QStringLiteral("Select ID_Qualidade_Material as Codigo, Descricao_Qualidade_Material as Descricao"
                                              " From CQ_Qualidade_Material"
                                              " Where ID_Empresa = %1 Order By Descricao_Qualidade_Material")
                                   .arg(vx::sqlNumber(frmMain->Empresa_Atual)),
                               QStringLiteral("Procura de Qualidades"), codigo, descricao);
    bool ok = false;
    // The search returns the code as text; an empty, non-numeric or non-positive code counts as no
    // choice.
    const int id = codigo.trimmed().toInt(&ok);
    if (!ok || id <= 0)
        return false;
    ID_Qualidade = id;
    Descricao = descricao.trimmed();
    return true;
}

TfrmProcura_Agrupamento_de_Producao::TfrmProcura_Agrupamento_de_Producao(QWidget *owner) : QDialog(owner)
{
    using namespace procura_agrupamento;
    setObjectName(QStringLiteral("frmProcura_Agrupamento_de_Producao"));
    setWindowTitle(QStringLiteral("Procura Agrupamento de Produção"));
    // The tables are opened before the controls are made, because the group lookup is attached to
    // one and the order-type list is filled from the other. Product group 7 is not offered.
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select ID_Grupo_Produto, Descricao_Grupo_Produto From CE_Grupo_Produto Where ID_Grupo_Produto <> 7"
                                " Order By Descricao_Grupo_Produto"));
    // Only order types marked as available are offered, which also bounds the order-type condition
    // in Clausulas.
    Abrir_Tabela(cdsVD_Tipo_Pedido, QStringLiteral("SVD"), QStringLiteral("dspVD_Tipo_Pedido"),
                 QStringLiteral("Select ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda From VD_Tipo_Pedido"
                                " Where Tipo_Pedido_Venda_Disponivel = 'S' Order By Descricao_Tipo_Pedido_Venda"));

    vx::FormBuilder form(this);
    auto entrega = form.row();
    edtInicial_Entrega = entrega.field(QStringLiteral("Entrega"), QStringLiteral("edtInicial_Entrega"), new vx::DBDateEdit);
    edtFinal_Entrega = entrega.field(QStringLiteral("até"), QStringLiteral("edtFinal_Entrega"), new vx::DBDateEdit);
    edtSituacao_Entrega = entrega.field<QLineEdit>(QStringLiteral("Situação"), QStringLiteral("edtSituacao_Entrega"));
    edtSituacao_Entrega->setMaxLength(50);
    entrega.stretch();

    auto cliente = form.row();
    edtCliente = cliente.field<QLineEdit>(QStringLiteral("Cliente"), QStringLiteral("edtCliente"));
    // Read-only because the filter works with the customer's id, which only the search window
    // supplies; a typed name would have no id behind it.
    edtCliente->setReadOnly(true);
    edtCliente->setMinimumWidth(edtCliente->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 24);
    btnCliente = cliente.add(QStringLiteral("btnCliente"), new QToolButton, QStringLiteral("Procurar Cliente"));
    btnCliente->setText(QStringLiteral("..."));
    vx::onClick(btnCliente, [this] { btnClienteClick(); });
    chkNao_Filtrar_Cliente = cliente.add(QStringLiteral("chkNao_Filtrar_Cliente"), new QCheckBox(QStringLiteral("Não Filtrar Cliente Selecionado")));
    cliente.stretch();

    auto produto = form.row();
    edtDescricao_Produto = produto.field<QLineEdit>(QStringLiteral("Descrição do Produto"), QStringLiteral("edtDescricao_Produto"));
    edtDescricao_Produto->setMaxLength(80);
    edtDescricao_Produto->setMinimumWidth(edtDescricao_Produto->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 24);
    produto.stretch();
    auto codigos = form.row();
    edtCodigo_Material_Cliente = codigos.field<QLineEdit>(QStringLiteral("Cód. Mat. Cliente"), QStringLiteral("edtCodigo_Material_Cliente"));
    edtCodigo_Material_Cliente->setMaxLength(30);
    edtPedido_Compra_Cliente = codigos.field<QLineEdit>(QStringLiteral("Ped. Compra Cliente"), QStringLiteral("edtPedido_Compra_Cliente"));
    edtPedido_Compra_Cliente->setMaxLength(30);
    codigos.stretch();

    auto dimensoes = form.group(QStringLiteral("gbDimensoes"), QStringLiteral("Dimensões"));
    // Builds one "from ... to" row and stores the two edits through the pointer references, so the
    // members themselves must be passed. The object names derive from the first argument: Largura
    // gives lblLargura, edtLargura_Inicial, lblLargura_ate and edtLargura_Final.
    const auto medida = [&](const QString &nome, const QString &titulo, const QString &formato, vx::DBCalcEdit *&inicial,
                            vx::DBCalcEdit *&final) {
        auto linha = dimensoes.row();
        linha.label(QStringLiteral("lbl") + nome, titulo);
        inicial = linha.add(QStringLiteral("edt%1_Inicial").arg(nome), Medida_Agrupamento(formato), titulo);
        linha.label(QStringLiteral("lbl%1_ate").arg(nome), QStringLiteral("até"));
        final = linha.add(QStringLiteral("edt%1_Final").arg(nome), Medida_Agrupamento(formato), titulo + QStringLiteral(" até"));
        linha.stretch();
    };
    // The mask for thickness and diameter asks for at least two integer digits, so 5 is shown as
    // 05 with two decimals; the other measures use one.
    medida(QStringLiteral("Espessura"), QStringLiteral("Espessura"), QStringLiteral("####00.00"), edtEspessura_Inicial, edtEspessura_Final);
    medida(QStringLiteral("Largura"), QStringLiteral("Largura"), QStringLiteral("####0.00"), edtLargura_Inicial, edtLargura_Final);
    medida(QStringLiteral("Comprimento"), QStringLiteral("Comprimento"), QStringLiteral("####0.00"), edtComprimento_Inicial,
           edtComprimento_Final);
    medida(QStringLiteral("Base"), QStringLiteral("Base"), QStringLiteral("####0.00"), edtBase_Inicial, edtBase_Final);
    medida(QStringLiteral("Aba"), QStringLiteral("Aba"), QStringLiteral("####0.00"), edtAba_Inicial, edtAba_Final);
    medida(QStringLiteral("Abinha"), QStringLiteral("Abinha"), QStringLiteral("####0.00"), edtAbinha_Inicial, edtAbinha_Final);
    medida(QStringLiteral("Diametro"), QStringLiteral("Diâmetro"), QStringLiteral("####00.00"), edtDiametro_Inicial, edtDiametro_Final);

    auto grupo = form.row();
    dblkpGrupo_Produto = grupo.field(QStringLiteral("Grupo do Produto"), QStringLiteral("dblkpGrupo_Produto"),
                                     vx::listLookup(cdsCE_Grupo_Produto, QStringLiteral("ID_Grupo_Produto"), QStringLiteral("Descricao_Grupo_Produto")));
    edtQualidade = grupo.field<QLineEdit>(QStringLiteral("Qualidade"), QStringLiteral("edtQualidade"));
    // Read-only for the same reason as the customer: the filter needs the id found by the search.
    edtQualidade->setReadOnly(true);
    btnQualidade = grupo.add(QStringLiteral("btnQualidade"), new QToolButton, QStringLiteral("Procurar Qualidade"));
    btnQualidade->setText(QStringLiteral("..."));
    vx::onClick(btnQualidade, [this] { btnQualidadeClick(); });
    grupo.stretch();

    auto listas = form.row();
    auto subgrupos = listas.group(QStringLiteral("gbSubGrupo_Produto"), QStringLiteral("SubGrupos do Produto"));
    chkMarcar_Todos = subgrupos.add(QStringLiteral("chkMarcar_Todos"), new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos")));
    // Ticked before the signal is connected. The other way round, the handler would run while the
    // subgroup list it walks through does not exist yet.
    chkMarcar_Todos->setChecked(true);
    QObject::connect(chkMarcar_Todos, &QCheckBox::toggled, this, [this] { vx::guarded([this] { chkMarcar_TodosClick(); }); });
    chklbSubGrupo_Produto = subgrupos.add(QStringLiteral("chklbSubGrupo_Produto"), new vx::ParallelListBox, QStringLiteral("SubGrupos do Produto"));
    chklbSubGrupo_Produto->setCheckable(true);
    auto tipos = listas.group(QStringLiteral("gbTipo_Pedido"), QStringLiteral("Tipos de Pedido"));
    chklbTipo_Pedido = tipos.add(QStringLiteral("chklbTipo_Pedido"), new vx::ParallelListBox, QStringLiteral("Tipos de Pedido"));
    chklbTipo_Pedido->setCheckable(true);
    Carregar_SubGrupos_Agrupamento(cdsCE_SubGrupo_Produto, *chklbSubGrupo_Produto);
    Preencher(*chklbTipo_Pedido, cdsVD_Tipo_Pedido, QStringLiteral("ID_Tipo_Pedido_Venda"), QStringLiteral("Descricao_Tipo_Pedido_Venda"));

    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { reject(); });
}

// Chooses the customer to keep or to leave out. The box is locked from the first click, even if
// that search ends without a choice, so later searches follow the same mode.
void TfrmProcura_Agrupamento_de_Producao::btnClienteClick()
{
    // Whether the chosen customer is kept or left out is decided before the first search.
    chkNao_Filtrar_Cliente->setEnabled(false);
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &w) {
            w.setProperty("ID_Tipo_Terceiro_Padrao", 1);
            w.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1, 3});
        },
        [this](QWidget &w) {
            // Without a choice the earlier customer, both id and name, stays as it was.
            const int escolhido = int(w.property("ID_Terceiro_Selecionado").toLongLong());
            if (escolhido <= 0)
                return;
            // The chosen id goes to one member and the other is zeroed, so the two conditions
            // never apply together: customer 57 gives 57 and 0 with the box clear, 0 and 57 with
            // it ticked.
            ID_de_Terceiro = chkNao_Filtrar_Cliente->isChecked() ? 0 : escolhido;
            ID_Terceiro_Exceto = chkNao_Filtrar_Cliente->isChecked() ? escolhido : 0;
            edtCliente->setText(w.property("Razao_Social_Terceiro_Selecionado").toString().trimmed());
        });
}

void TfrmProcura_Agrupamento_de_Producao::btnQualidadeClick()
{
    QString descricao;
    // The id member is passed directly and changes only on success, so it stays in step with the
    // name shown.
    if (Procurar_Qualidade_Agrupamento(ID_de_Qualidade, descricao))
        edtQualidade->setText(descricao);
}

// Copies the state of the box to every subgroup line; the order types are not touched.
void TfrmProcura_Agrupamento_de_Producao::chkMarcar_TodosClick()
{
    for (int i = 0; i < chklbSubGrupo_Produto->lineCount(); ++i)
        chklbSubGrupo_Produto->setChecked(i, chkMarcar_Todos->isChecked());
}

// Stores the checked ids, requires at least one criterion and only then closes with acceptance. On
// refusal the dialog stays open with its entries intact.
void TfrmProcura_Agrupamento_de_Producao::btnFiltrarClick()
{
    using namespace procura_agrupamento;
    ID_VD_Tipo_Pedido_Selecionado = chklbTipo_Pedido->checkedHidden().join(QStringLiteral(", "));
    SubGrupos_Produto_Selecionados = chklbSubGrupo_Produto->checkedHidden().join(QStringLiteral(","));
    const std::pair<vx::DBCalcEdit *, vx::DBCalcEdit *> faixas[] = {
        {edtEspessura_Inicial, edtEspessura_Final}, {edtLargura_Inicial, edtLargura_Final}, {edtComprimento_Inicial, edtComprimento_Final},
        {edtBase_Inicial, edtBase_Final},           {edtAba_Inicial, edtAba_Final},         {edtAbinha_Inicial, edtAbinha_Final},
        {edtDiametro_Inicial, edtDiametro_Final}};
    // Uses the same test as Clausula_Faixa_Agrupamento, so a range with only one end filled does
    // not count as a criterion, just as it would yield no condition.
    bool faixa = false;
    for (const auto &[de, ate] : faixas)
        faixa = faixa || (de->value() > vx::Decimal() && ate->value() > vx::Decimal());
    // The lists start with all their lines ticked, and ticked lines count as a criterion, so the
    // message comes up only after both have been cleared and nothing else counted here is given.
    const bool algum = !edtInicial_Entrega->isEmpty() || !edtFinal_Entrega->isEmpty() || !dblkpGrupo_Produto->isEmptyValue()
                       || !SubGrupos_Produto_Selecionados.isEmpty() || faixa || !edtSituacao_Entrega->text().trimmed().isEmpty()
                       || ID_de_Qualidade > 0 || ID_de_Terceiro > 0 || !edtCodigo_Material_Cliente->text().trimmed().isEmpty()
                       || !edtPedido_Compra_Cliente->text().trimmed().isEmpty() || !ID_VD_Tipo_Pedido_Selecionado.trimmed().isEmpty();
    if (!algum) {
        vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
        return;
    }
    // Set only on this path; "Cancelar" rejects the dialog without touching it.
    Filtro_Pressionado = true;
    accept();
}

// Each piece begins with " and ", so the receiving select must already have a Where with a
// condition, and it must use the aliases A, B, C, P and TP. With no criteria the result is empty
// and can be appended all the same.
QString TfrmProcura_Agrupamento_de_Producao::Clausulas() const
{
    QString s;
    if (ID_de_Terceiro > 0)
        s += QStringLiteral(" and A.ID_Terceiro = ") + vx::sqlNumber(ID_de_Terceiro);
    if (ID_Terceiro_Exceto > 0)
        s += QStringLiteral(" and A.ID_Terceiro <> ") + vx::sqlNumber(ID_Terceiro_Exceto);
    // Unlike the measure ranges, the two dates are independent: one alone gives a period open at
    // the other end.
    if (!edtInicial_Entrega->isEmpty())
        s += QStringLiteral(" and C.Data_Para_Entrega >= ") + vx::sqlDate(edtInicial_Entrega->date());
    if (!edtFinal_Entrega->isEmpty())
        s += QStringLiteral(" and C.Data_Para_Entrega <= ") + vx::sqlPeriodEnd(edtFinal_Entrega->date());
    if (const QString situacao = edtSituacao_Entrega->text().trimmed(); !situacao.isEmpty())
        s += QStringLiteral(" and C.Situacao_PV_Item_Entrega Like ") + vx::padraoLike(situacao);
    // Comes from the text stored by "Filtrar", not from the list, so before that there is no
    // order-type condition. With all types ticked the condition is still written, which keeps out
    // orders whose type is not offered in the list.
    if (const std::optional<QString> tipos = vx::sqlNumberList(ID_VD_Tipo_Pedido_Selecionado); tipos && !tipos->isEmpty())
        s += QStringLiteral(" and A.ID_Tipo_Pedido_Venda in (") + *tipos + QStringLiteral(")");
    if (const QString descricao = edtDescricao_Produto->text().trimmed(); !descricao.isEmpty())
        s += QStringLiteral(" and P.Descricao_Produto Like ") + vx::padraoLike(descricao);
    // Each measure adds its own condition or nothing, and those present must all hold for the same
    // product.
    s += Clausula_Faixa_Agrupamento(QStringLiteral("P.Espessura"), *edtEspessura_Inicial, *edtEspessura_Final);
    s += Clausula_Faixa_Agrupamento(QStringLiteral("P.Largura"), *edtLargura_Inicial, *edtLargura_Final);
    s += Clausula_Faixa_Agrupamento(QStringLiteral("P.Comprimento"), *edtComprimento_Inicial, *edtComprimento_Final);
    s += Clausula_Faixa_Agrupamento(QStringLiteral("P.Base"), *edtBase_Inicial, *edtBase_Final);
    s += Clausula_Faixa_Agrupamento(QStringLiteral("P.Aba"), *edtAba_Inicial, *edtAba_Final);
    s += Clausula_Faixa_Agrupamento(QStringLiteral("P.Abinha"), *edtAbinha_Inicial, *edtAbinha_Final);
    s += Clausula_Faixa_Agrupamento(QStringLiteral("P.Diametro"), *edtDiametro_Inicial, *edtDiametro_Final);
    // A null key means that no group was chosen.
    if (const vx::Value grupo = dblkpGrupo_Produto->keyValue(); !grupo.isNull())
        s += QStringLiteral(" and TP.ID_Grupo_Produto = ") + vx::sqlNumber(grupo.toInt());
    // Reads the list as it stands now, not the stored text, and may add the user's own limit even
    // when nothing is ticked.
    s += Clausula_SubGrupos_Agrupamento(*chklbSubGrupo_Produto);
    if (ID_de_Qualidade > 0)
        s += QStringLiteral(" and P.ID_Qualidade_Material = ") + vx::sqlNumber(ID_de_Qualidade);
    if (const QString pedido = edtPedido_Compra_Cliente->text().trimmed(); !pedido.isEmpty())
        s += QStringLiteral(" and A.Pedido_Compra_Cliente Like ") + vx::padraoLike(pedido);
    if (const QString codigo = edtCodigo_Material_Cliente->text().trimmed(); !codigo.isEmpty())
        s += QStringLiteral(" and B.Codigo_Material_no_Cliente Like ") + vx::padraoLike(codigo);
    return s;
}
