/*
 * Collects the criteria for a search of stock balances and hands them over as ids, comma-separated
 * lists and edit values; the select of the balances itself is not built here. The mode flags and
 * the suggested product have to be set before the dialog is shown, because showEvent runs
 * FormShow, which fits the screen to the mode, and then FormActivate, which loads the groups and
 * applies the presets once. A change of group reloads the product types, and a checked lot in turn
 * sets the group and type. "Filtrar" gathers the checked lines, validates them and the lot, and
 * sets Filtro_Solicitado just before accepting, so that flag tells a confirmed search from a
 * dialog closed another way.
 */
#include "client/stock/UfrmProcura_Saldos_em_Estoque.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>

namespace {

// FormActivate uses this id to offer the group alone in the non-productive mode and to leave it
// out otherwise. dblkpGrupo_ProdutoChange tests the same group as a literal 7, so the two have to
// change together. The 7 in Carregar_Almoxarifados is a warehouse id, not this group.
constexpr int Grupo_Improdutivos = 7;

// The edit is created without a parent, so the caller has to hand it on to a form builder at once.
vx::DBCalcEdit *novaMedida(const QString &formato)
{
    auto *edit = new vx::DBCalcEdit;
    edit->setDisplayFormat(formato);
    edit->setDotAsComma(true);
    return edit;
}

// Used for presets, where the same value goes into the lower and the upper edit so that the range
// narrows to one value.
void definirMedida(vx::DBCalcEdit *edit, double valor)
{
    edit->setValue(vx::Decimal::fromDouble(valor, 2));
}

// The description becomes the visible text and the id the hidden value, which btnFiltrarClick
// reads back through checkedHidden(). Lines are appended, so a caller that reloads a list must
// clear it first or the old lines stay. The table is left at its end.
void preencherLista(vx::ParallelListBox &lista, vx::ClientDataSet &tabela, const QString &id, const QString &descricao)
{
    for (tabela.first(); !tabela.eof(); tabela.next())
        lista.addLine(tabela.fieldByName(descricao)->asString(), {tabela.fieldByName(id)->asString()});
}

} // namespace

// Builds every control once and wires the handlers; no table is read here. What is visible or
// enabled at the end is only a starting state, since FormShow and FormActivate settle it from
// flags that are set after construction.
TfrmProcura_Saldos_em_Estoque::TfrmProcura_Saldos_em_Estoque(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_Saldos_em_Estoque"));
    setWindowTitle(QStringLiteral("Procura de Saldos em Estoque"));
    resize(620, 554);
    vx::FormBuilder janela(this);
    // Two columns, the product and its dimensions beside the lot and where it is, so that the
    // filter fits the screen; "Filtrar" below both.
    auto colunas = janela.row();
    vx::FormBuilder form(colunas.add<QWidget>(QStringLiteral("pnlProduto")));
    vx::FormBuilder direita(colunas.add<QWidget>(QStringLiteral("pnlLote")));
    // The columns sit inside the layout of the dialog, so margins of their own would add to the
    // outer ones.
    for (QWidget *coluna : {form.container(), direita.container()})
        coluna->layout()->setContentsMargins(0, 0, 0, 0);

    auto grupo = form.row();
    grupo.label(QStringLiteral("lblGrupo_Produto"), QStringLiteral("Grupo do Produto"));
    dblkpGrupo_Produto = grupo.add(QStringLiteral("dblkpGrupo_Produto"), new vx::DBLookupComboBox, QStringLiteral("Grupo do Produto"));
    dblkpGrupo_Produto->setListSource(&cdsCE_Grupo_Produto);
    dblkpGrupo_Produto->setLookupField(QStringLiteral("ID_Grupo_Produto"));
    dblkpGrupo_Produto->setLookupDisplay(QStringLiteral("Descricao_Grupo_Produto"));
    dblkpGrupo_Produto->setMaxVisibleItems(8);
    dblkpGrupo_Produto->onChange = [this] { vx::guarded([this] { dblkpGrupo_ProdutoChange(); }); };

    // Three controls share this place and this label: the checklist of types, the checklist of
    // subgroups used when all companies are searched, and the single-choice lookup of the
    // non-productive mode. FormShow and the two loading methods decide which is shown.
    lblTipo_Produto = form.label(QStringLiteral("lblTipo_Produto"), QStringLiteral("Tipo do Produto"));
    RxChkLBCE_Tipo_Produto = form.add(QStringLiteral("RxChkLBCE_Tipo_Produto"), new vx::ParallelListBox, QStringLiteral("Tipo do Produto"));
    RxChkLBCE_Tipo_Produto->setCheckable(true);
    RxChkLBCE_Subgrupo_Produto =
        form.add(QStringLiteral("RxChkLBCE_Subgrupo_Produto"), new vx::ParallelListBox, QStringLiteral("Subgrupo do Produto"));
    RxChkLBCE_Subgrupo_Produto->setCheckable(true);
    RxChkLBCE_Subgrupo_Produto->hide();
    dblkpTipo_Produto = form.add(QStringLiteral("dblkpTipo_Produto"), new vx::DBLookupComboBox, QStringLiteral("Tipo do Produto"));
    dblkpTipo_Produto->setListSource(&cdsTipo_Produto);
    dblkpTipo_Produto->setLookupField(QStringLiteral("ID_Tipo_Produto"));
    dblkpTipo_Produto->setLookupDisplay(QStringLiteral("Descricao_Tipo_Produto"));
    dblkpTipo_Produto->hide();

    auto produto = form.row();
    lblDescricao_Produto = produto.label(QStringLiteral("lblDescricao_Produto"), QStringLiteral("Descrição do Produto"));
    edtDescricao_Produto = produto.add<QLineEdit>(QStringLiteral("edtDescricao_Produto"), nullptr, QStringLiteral("Descrição do Produto"));
    // The product description stays hidden until the non-productive mode or a group searched by
    // description asks for it.
    lblDescricao_Produto->hide();
    edtDescricao_Produto->hide();

    auto dimensoes = form.group(QStringLiteral("gbDimensoes"), QStringLiteral("Dimensões"));
    gbDimensoes = qobject_cast<QGroupBox *>(dimensoes.container());
    // The edits are passed as references to pointers, so the lambda fills the dialog's own
    // members. The object names derive from the first argument: "Aba" gives lblAba,
    // edtAba_Inicial, lblAba_ate and edtAba_Final.
    const auto medida = [&](const QString &nome, const QString &titulo, const QString &formato, vx::DBCalcEdit *&inicial,
                            vx::DBCalcEdit *&final) {
        auto linha = dimensoes.row();
        linha.label(QStringLiteral("lbl") + nome, titulo);
        inicial = linha.add(QStringLiteral("edt%1_Inicial").arg(nome), novaMedida(formato), titulo);
        linha.label(QStringLiteral("lbl%1_ate").arg(nome), QStringLiteral("até"));
        final = linha.add(QStringLiteral("edt%1_Final").arg(nome), novaMedida(formato), titulo + QStringLiteral(" até"));
        // Only the lower bound is watched: eventFilter copies its value upwards when it loses the
        // focus. A new dimension also needs its pair in the table there.
        inicial->installEventFilter(this);
    };
    medida(QStringLiteral("Espessura"), QStringLiteral("Espessura"), QStringLiteral("####00.00"), edtEspessura_Inicial, edtEspessura_Final);
    medida(QStringLiteral("Largura"), QStringLiteral("Largura"), QStringLiteral("####0.00"), edtLargura_Inicial, edtLargura_Final);
    medida(QStringLiteral("Comprimento"), QStringLiteral("Comprimento"), QStringLiteral("####0.00"), edtComprimento_Inicial,
           edtComprimento_Final);
    medida(QStringLiteral("Base"), QStringLiteral("Base"), QStringLiteral("####0.00"), edtBase_Inicial, edtBase_Final);
    medida(QStringLiteral("Aba"), QStringLiteral("Aba"), QStringLiteral("####0.00"), edtAba_Inicial, edtAba_Final);
    medida(QStringLiteral("Abinha"), QStringLiteral("Abinha"), QStringLiteral("####0.00"), edtAbinha_Inicial, edtAbinha_Final);
    medida(QStringLiteral("Diametro"), QStringLiteral("Diâmetro"), QStringLiteral("####00.00"), edtDiametro_Inicial, edtDiametro_Final);

    form.stretch();

    auto qualidade = direita.group(QStringLiteral("gbQualidade"), QStringLiteral("Qualidade / Decapado"));
    gbQualidade = qobject_cast<QGroupBox *>(qualidade.container());
    auto linhaQualidade = qualidade.row();
    lblQualidade = linhaQualidade.label(QStringLiteral("lblQualidade"), QStringLiteral("Qualidade"));
    editDescricao_Qualidade = linhaQualidade.add<QLineEdit>(QStringLiteral("editDescricao_Qualidade"), nullptr, QStringLiteral("Qualidade"));
    editDescricao_Qualidade->setReadOnly(true);
    btnBuscarQualidade = linhaQualidade.button(QStringLiteral("btnBuscarQualidade"), QStringLiteral("..."),
                                               [this] { btnBuscarQualidadeClick(); });
    rgDecapOleado = qualidade.add(QStringLiteral("rgDecapOleado"),
                                  new vx::DBRadioGroup(QStringLiteral("rgDecapOleado"), QStringLiteral("Decapado / Oleado"), nullptr, {}));
    // The order of the items is relied on by Mostrar_Decapado: index 0 is "S", 1 is "N" and -1
    // means that no choice was made.
    rgDecapOleado->setItems({QStringLiteral("Sim"), QStringLiteral("Não")}, {QStringLiteral("S"), QStringLiteral("N")}, 2);
    rgDecapOleado->setItemIndex(-1);

    auto lote = direita.group(QStringLiteral("gbLote"), QStringLiteral("Lote"));
    gbLote = qobject_cast<QGroupBox *>(lote.container());
    auto linhaLote = lote.row();
    lblLote = linhaLote.label(QStringLiteral("lblLote"), QStringLiteral("Lote"));
    edtLote = linhaLote.add<QLineEdit>(QStringLiteral("edtLote"), nullptr, QStringLiteral("Lote"));
    // QLineEdit cuts text set by code at this length as well. The lot written back by edtLoteExit
    // must therefore fit in 7 characters, or it would no longer equal Lote_Conferido when
    // btnFiltrarClick compares them.
    edtLote->setMaxLength(7);
    edtLote->installEventFilter(this);
    lblDescricao_Lote = linhaLote.label(QStringLiteral("lblDescricao_Lote"), QStringLiteral("Descrição do Lote"));
    edtDescricao_Lote = linhaLote.add<QLineEdit>(QStringLiteral("edtDescricao_Lote"), nullptr, QStringLiteral("Descrição do Lote"));
    auto textos = lote.row();
    lblDescr_Complementar = textos.label(QStringLiteral("lblDescr_Complementar"), QStringLiteral("Descr. Complementar"));
    edtDescr_Complementar_Lote = textos.add<QLineEdit>(QStringLiteral("edtDescr_Complementar_Lote"), nullptr, QStringLiteral("Descr. Complementar"));
    lblObservacao_Lote = textos.label(QStringLiteral("lblObservacao_Lote"), QStringLiteral("Observação Lote"));
    edtObservacao_Lote = textos.add<QLineEdit>(QStringLiteral("edtObservacao_Lote"), nullptr, QStringLiteral("Observação Lote"));
    auto dias = lote.row();
    lblDias_Minimos = dias.label(QStringLiteral("lblDias_Minimos"), QStringLiteral("Dias mínimos de permanência no estoque:"));
    edtDias_Minimos_de_Permanencia = dias.add(QStringLiteral("edtDias_Minimos_de_Permanencia"), novaMedida(QStringLiteral("##0")),
                                              QStringLiteral("Dias mínimos de permanência no estoque:"));
    chkMaterial_Sem_Reserva = dias.add(QStringLiteral("chkMaterial_Sem_Reserva"),
                                       new QCheckBox(QStringLiteral("Filtrar Somente Materiais Sem Reserva Total")));

    auto almoxarifados = direita.group(QStringLiteral("gbAlmoxarifados"), QStringLiteral("Almoxarifados"));
    gbAlmoxarifados = qobject_cast<QGroupBox *>(almoxarifados.container());
    RxChkLBPG_Almoxarifado = almoxarifados.add(QStringLiteral("RxChkLBPG_Almoxarifado"), new vx::ParallelListBox, QStringLiteral("Almoxarifados"));
    RxChkLBPG_Almoxarifado->setCheckable(true);

    // The click handler keeps references to id and edit and uses them long after this lambda has
    // returned. Both arguments therefore have to be members of the dialog; a local variable would
    // be gone by the time the button is pressed.
    const auto terceiro = [&](const QString &nome, const QString &titulo, QLineEdit *&edit, QPushButton *&botao, int &id) {
        auto linha = direita.row();
        linha.label(QStringLiteral("lbl") + nome, titulo);
        edit = linha.add<QLineEdit>(QStringLiteral("edt") + nome, nullptr, titulo);
        edit->setReadOnly(true);
        botao = linha.button(QStringLiteral("btnProcura_") + nome, QStringLiteral("..."), [this, &id, &edit] { Procurar_Terceiro(id, edit); });
    };
    terceiro(QStringLiteral("Proprietario_Lote"), QStringLiteral("Proprietário do Lote"), edtProprietario_Lote,
             btnProcura_Proprietario_Lote, ID_Terceiro_Proprietario_Lote);
    terceiro(QStringLiteral("Fornecedor_Lote"), QStringLiteral("Fornecedor do Lote"), edtFornecedor_Lote, btnProcura_Fornecedor_Lote,
             ID_Terceiro_Fornecedor_Lote);
    terceiro(QStringLiteral("Material_no_Terceiro"), QStringLiteral("Material no Terceiro"), edtMaterial_no_Terceiro,
             btnProcura_Material_no_Terceiro, ID_Terceiro_Material);
    edtNumero_Lote_Fornecedor = direita.field<QLineEdit>(QStringLiteral("Número Lote Fornecedor"), QStringLiteral("edtNumero_Lote_Fornecedor"));

    auto saldo = direita.group(QStringLiteral("gbSaldo_Atual"), QStringLiteral("Saldo Atual"));
    gbSaldo_Atual = qobject_cast<QGroupBox *>(saldo.container());
    auto linhaSaldo = saldo.row();
    edtSaldo_Atual_Maior_que = linhaSaldo.field(QStringLiteral("Maior que:"), QStringLiteral("edtSaldo_Atual_Maior_que"),
                                                novaMedida(QStringLiteral("####0.000")));
    edtSaldo_Atual_Menor_que = linhaSaldo.field(QStringLiteral("Menor que:"), QStringLiteral("edtSaldo_Atual_Menor_que"),
                                                novaMedida(QStringLiteral("####0.000")));
    // The default interval runs from just above zero upwards, with the three decimals of the
    // edits' format. It is set although the group starts hidden, so the edits hold a usable range
    // in either mode.
    edtSaldo_Atual_Maior_que->setValue(vx::Decimal::fromString(u"0.001"));
    edtSaldo_Atual_Menor_que->setValue(vx::Decimal::fromString(u"999999.999"));
    gbSaldo_Atual->hide();

    auto empresas = direita.group(QStringLiteral("gbFiltrar_Todas_Empresas"), QString());
    gbFiltrar_Todas_Empresas = qobject_cast<QGroupBox *>(empresas.container());
    chkFiltrar_Todas_Empresas = empresas.add(QStringLiteral("chkFiltrar_Todas_Empresas"), new QCheckBox(QStringLiteral("Filtrar Todas as Empresas")));
    vx::onClick(chkFiltrar_Todas_Empresas, [this] { chkFiltrar_Todas_EmpresasClick(); });
    // Disabling the group box disables the check box inside it too. FormShow enables it when the
    // caller allows a search over all companies.
    gbFiltrar_Todas_Empresas->setEnabled(false);

    direita.stretch();
    btnFiltrar = janela.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    // Enter in an edit presses this button without moving the focus first, so no FocusOut has
    // checked the lot by then; btnFiltrarClick has to do that itself.
    btnFiltrar->setDefault(true);
}

// Read from the lookup on each call instead of being cached, so the type list, the description
// fields and the quality tree all follow the same current choice.
int TfrmProcura_Saldos_em_Estoque::Grupo_Selecionado() const
{
    return int(dblkpGrupo_Produto->keyValue().toInt());
}

// Spontaneous show events come from the window system, for instance when a minimized window is
// restored, and must not reset the filter. FormShow runs at each show made by the program, while
// FormActivate does its work on the first one only. FormShow has to come first because it sets the
// visibility that the group selected afterwards may still change.
void TfrmProcura_Saldos_em_Estoque::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    vx::guarded([this] {
        FormShow();
        FormActivate();
    });
}

// Installed on the lot edit and on the seven lower bounds. It acts on the loss of focus but never
// consumes the event, which goes on to the base class so that the edits keep their normal
// behaviour.
bool TfrmProcura_Saldos_em_Estoque::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Qt updates focusWidget() before it delivers FocusOut, so the test below sees the widget
        // that is receiving the focus.
        if (watched == edtLote) {
            // Towards "Filtrar" the lot is checked there, once.
            if (QApplication::focusWidget() != btnFiltrar)
                vx::guarded([this] { edtLoteExit(); });
        } else {
            // Leaving a lower bound: an upper bound of 0 takes its value.
            const std::pair<vx::DBCalcEdit *, vx::DBCalcEdit *> pares[] = {
                {edtEspessura_Inicial, edtEspessura_Final}, {edtLargura_Inicial, edtLargura_Final},
                {edtComprimento_Inicial, edtComprimento_Final}, {edtBase_Inicial, edtBase_Final},
                {edtAba_Inicial, edtAba_Final}, {edtAbinha_Inicial, edtAbinha_Final}, {edtDiametro_Inicial, edtDiametro_Final}};
            // commit() turns the typed text into the value before it is read, and a refused commit
            // copies nothing. With 2.00 typed below and 0 above, the range becomes 2.00 to 2.00;
            // an upper bound of 3.00 stays. Once filled, the upper bound no longer follows later
            // changes of the lower one.
            for (const auto &[inicial, final] : pares)
                if (watched == inicial && inicial->commit() && final->value().isZero())
                    final->setValue(inicial->value());
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Runs at each show and puts the mode-dependent controls in place from the flags set by the
// caller.
void TfrmProcura_Saldos_em_Estoque::FormShow()
{
    gbSaldo_Atual->setVisible(Procura_Com_Saldo);
    if (Somente_Materiais_Improdutivos)
        Ajustar_Tela_Materiais_Improdutivos();
    gbFiltrar_Todas_Empresas->setEnabled(Filtrar_Todas_Empresas);
    RxChkLBCE_Tipo_Produto->setVisible(Somente_Materiais_Produtivos);
    chkMaterial_Sem_Reserva->setVisible(Somente_Materiais_Produtivos);
    lblDias_Minimos->setVisible(Somente_Materiais_Produtivos);
    edtDias_Minimos_de_Permanencia->setVisible(Somente_Materiais_Produtivos);
    dblkpTipo_Produto->setVisible(Somente_Materiais_Improdutivos);
    RxChkLBCE_Subgrupo_Produto->setVisible(chkFiltrar_Todas_Empresas->isChecked());
    // Reset at each show, so that a dialog shown again and closed without "Filtrar" does not
    // report the previous search as confirmed.
    Filtro_Solicitado = false;
    Carregar_Almoxarifados();
    // A user counts as a representative either by an id of their own or by representatives linked
    // to their entity. Both cases hide the search by the lot's notes.
    const bool representante = frmMain->ID_Representante_Atual > 0
                               || !frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.isEmpty();
    lblObservacao_Lote->setVisible(!representante);
    edtObservacao_Lote->setVisible(!representante);
}

// Nothing turns this back as a whole, so the non-productive mode is meant to hold for the life of
// the dialog. The quality fields stay hidden on a change of group as well, because the one group
// offered in this mode is 7, which dblkpGrupo_ProdutoChange treats as searched by description.
void TfrmProcura_Saldos_em_Estoque::Ajustar_Tela_Materiais_Improdutivos()
{
    gbDimensoes->hide();
    gbLote->hide();
    gbAlmoxarifados->hide();
    rgDecapOleado->hide();
    lblQualidade->hide();
    editDescricao_Qualidade->hide();
    btnBuscarQualidade->hide();
    lblDescricao_Produto->show();
    edtDescricao_Produto->show();
}

void TfrmProcura_Saldos_em_Estoque::Carregar_Almoxarifados()
{
    // Warehouse 7 holds the non-productive material: offered alone in that mode, never in the other.
    const QString condicao = Somente_Materiais_Improdutivos ? QStringLiteral("ID_Almoxarifado = 7") : QStringLiteral("ID_Almoxarifado <> 7");
    Abrir_Tabela(cdsPG_Almoxarifado, QStringLiteral("Geral"), QStringLiteral("dspPG_Almoxarifado"),
                 QStringLiteral("Select ID_Almoxarifado, Nome_Almoxarifado  From PG_Almoxarifado Where ") + condicao
                     + QStringLiteral(" Order By ID_Almoxarifado"));
    RxChkLBPG_Almoxarifado->clearLines();
    preencherLista(*RxChkLBPG_Almoxarifado, cdsPG_Almoxarifado, QStringLiteral("ID_Almoxarifado"), QStringLiteral("Nome_Almoxarifado"));
    // All warehouses start checked, and since this runs at each show, earlier unchecking is not
    // kept. In the non-productive mode the group box is hidden, so the user could not check
    // anything: the line checked here is what satisfies the warehouse test in btnFiltrarClick.
    for (int i = 0; i < RxChkLBPG_Almoxarifado->lineCount(); ++i)
        RxChkLBPG_Almoxarifado->setChecked(i, true);
}

// Loads the groups and applies the presets in rising priority: the first group of the table, then
// the suggested group, then the LCG material, which replaces them and locks the fields.
void TfrmProcura_Saldos_em_Estoque::FormActivate()
{
    if (Tela_Ja_Ativada)
        return;
    // From here on a later show leaves the user's choices alone instead of putting the presets
    // over them.
    Tela_Ja_Ativada = true;

    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select * From CE_Grupo_Produto ") + QStringLiteral(" Where ")
                     + (Somente_Materiais_Improdutivos ? QStringLiteral(" ID_Grupo_Produto = ") : QStringLiteral(" ID_Grupo_Produto <> "))
                     + QString::number(Grupo_Improdutivos));
    // Selects a group at once, since the type list and the quality tree depend on it. The select
    // has no order, so which group comes first is up to the database.
    if (!cdsCE_Grupo_Produto.isEmpty()) {
        cdsCE_Grupo_Produto.first();
        dblkpGrupo_Produto->setKeyValue(vx::Value(cdsCE_Grupo_Produto.fieldByName(QStringLiteral("ID_Grupo_Produto"))->asInteger()));
    }
    if (Produto_Sugerido.ID_Grupo_Produto > 0)
        dblkpGrupo_Produto->setKeyValue(vx::Value(Produto_Sugerido.ID_Grupo_Produto));

    // In this mode the material is given and the user may not change it: each dimension gets the
    // same lower and upper value, and the fields are then locked.
    if (Filtro_Materiais_LCG) {
        definirMedida(edtEspessura_Inicial, Espessura_Material_LCG);
        definirMedida(edtEspessura_Final, Espessura_Material_LCG);
        definirMedida(edtLargura_Inicial, Largura_Material_LCG);
        definirMedida(edtLargura_Final, Largura_Material_LCG);
        definirMedida(edtComprimento_Inicial, Comprimento_Material_LCG);
        definirMedida(edtComprimento_Final, Comprimento_Material_LCG);
        ID_Qualidade_Selecionada = ID_Qualidade_Material_LCG;
        dblkpGrupo_Produto->setKeyValue(vx::Value(ID_Grupo_Produto_LCG));
        if (RxChkLBCE_Tipo_Produto->lineCount() > 0)
            RxChkLBCE_Tipo_Produto->setChecked(0, true);
        Mostrar_Decapado(Material_Decapado_LCG);
        dblkpGrupo_Produto->setEnabled(false);
        RxChkLBCE_Tipo_Produto->setEnabled(false);
        rgDecapOleado->setEnabled(false);
        btnBuscarQualidade->setEnabled(false);
        for (auto *edit : {edtEspessura_Inicial, edtEspessura_Final, edtLargura_Inicial, edtLargura_Final, edtComprimento_Inicial,
                           edtComprimento_Final})
            edit->setReadOnly(true);
    } else {
        // The type follows the group set above, because loading the types of a group reloads this
        // lookup's list. An id of 0 or less clears the choice.
        dblkpTipo_Produto->setKeyValue(Produto_Sugerido.ID_Tipo_Produto > 0 ? vx::Value(Produto_Sugerido.ID_Tipo_Produto) : vx::Value());
        // Each suggested dimension fills both ends of its range: a Largura of 1200 gives 1200.00
        // to 1200.00. One that was not suggested gives 0 and 0, and an upper bound of 0 is what
        // lets eventFilter complete the range later.
        const std::pair<std::pair<vx::DBCalcEdit *, vx::DBCalcEdit *>, double> sugeridas[] = {
            {{edtEspessura_Inicial, edtEspessura_Final}, Produto_Sugerido.Espessura},
            {{edtLargura_Inicial, edtLargura_Final}, Produto_Sugerido.Largura},
            {{edtComprimento_Inicial, edtComprimento_Final}, Produto_Sugerido.Comprimento},
            {{edtBase_Inicial, edtBase_Final}, Produto_Sugerido.Base},
            {{edtAba_Inicial, edtAba_Final}, Produto_Sugerido.Aba},
            {{edtAbinha_Inicial, edtAbinha_Final}, Produto_Sugerido.Abinha},
            {{edtDiametro_Inicial, edtDiametro_Final}, Produto_Sugerido.Diametro}};
        for (const auto &[edits, valor] : sugeridas) {
            definirMedida(edits.first, valor);
            definirMedida(edits.second, valor);
        }
        ID_Qualidade_Selecionada = Produto_Sugerido.ID_Qualidade_Material;
        Mostrar_Decapado(Produto_Sugerido.Material_Decapado);
    }

    // The ids are turned into the text the user sees. A quality group has priority over a single
    // quality. Neither branch above sets the group id, so a group found here was chosen before the
    // first show. With both ids at 0 the text is empty and no query is made.
    if (ID_Grupo_de_Qualidade_Selecionada <= 0)
        editDescricao_Qualidade->setText(
            ID_Qualidade_Selecionada == 0
                ? QString()
                : Select_Generico_Valor_SCE(QStringLiteral("Select Descricao_Qualidade_Material  From CQ_Qualidade_Material  "
                                                           "Where ID_Qualidade_Material = ")
                                            + QString::number(ID_Qualidade_Selecionada)));
    else
        editDescricao_Qualidade->setText(Select_Generico_Valor_SCE(
            QStringLiteral("Select Descr_Qualidade_Mat_Grupo  From CQ_Qualidade_Material_Grupo     Where ID_Qualidade_Material_Grupo = ")
            + QString::number(ID_Grupo_de_Qualidade_Selecionada)));
}

// Any value other than "S" or "N", the empty string included, leaves the choice open.
void TfrmProcura_Saldos_em_Estoque::Mostrar_Decapado(const QString &Material_Decapado)
{
    rgDecapOleado->setItemIndex(Material_Decapado == QLatin1String("S") ? 0 : Material_Decapado == QLatin1String("N") ? 1 : -1);
}

// Types are stored per company, so they are not loaded while all companies are searched; the
// subgroup list shown then does not depend on the group.
void TfrmProcura_Saldos_em_Estoque::dblkpGrupo_ProdutoChange()
{
    if (!chkFiltrar_Todas_Empresas->isChecked())
        Carregar_Tipos_de_Produto();
    const int grupo = Grupo_Selecionado();
    // Groups 6, 7 and 9 are searched by product description, so the quality and lot fields give
    // way to it. Any other group reverses this.
    const bool porDescricao = grupo == 6 || grupo == 7 || grupo == 9;
    lblDescricao_Produto->setVisible(porDescricao);
    edtDescricao_Produto->setVisible(porDescricao);
    for (QWidget *w : std::initializer_list<QWidget *>{lblQualidade, editDescricao_Qualidade, btnBuscarQualidade, lblLote, edtLote,
                                                       lblDescricao_Lote, edtDescricao_Lote, lblDescr_Complementar,
                                                       edtDescr_Complementar_Lote})
        w->setVisible(!porDescricao);
    // A hidden lot must not go on filtering: btnFiltrarClick would accept it in place of a product
    // type. Clearing the text is enough, because edtLoteExit then finds an empty lot and resets
    // its series and id.
    if (porDescricao) {
        edtLote->clear();
        edtDescricao_Lote->clear();
    }
}

// Loads the types of the current company and group into both the checklist and the lookup, and
// undoes what Carregar_Subgrupos_de_Produto disabled. Checks made in the list are lost by the
// reload.
void TfrmProcura_Saldos_em_Estoque::Carregar_Tipos_de_Produto()
{
    if (Somente_Materiais_Produtivos) {
        RxChkLBCE_Subgrupo_Produto->clearLines();
        RxChkLBCE_Subgrupo_Produto->hide();
        RxChkLBCE_Tipo_Produto->clearLines();
        RxChkLBCE_Tipo_Produto->show();
    }
    // cdsTipo_Produto is the list source of this lookup, so the key is saved before the table is
    // reopened and put back afterwards. edtLoteExit and the presets rely on a chosen type
    // outlasting a reload.
    const vx::Value tipo = dblkpTipo_Produto->keyValue();
    Abrir_Tabela(cdsTipo_Produto, QStringLiteral("SCE"), QStringLiteral("dspTipo_Produto"),
                 QStringLiteral("Select * From CE_Tipo_Produto Where ID_Empresa = ") + QString::number(frmMain->Empresa_Atual)
                     + QStringLiteral("   and ID_Grupo_Produto = ") + QString::number(Grupo_Selecionado())
                     + QStringLiteral(" Order By Descricao_Tipo_Produto"));
    // Outside the productive mode the block above was skipped, and without this clearing the new
    // types would be appended to the old ones.
    RxChkLBCE_Tipo_Produto->clearLines();
    preencherLista(*RxChkLBCE_Tipo_Produto, cdsTipo_Produto, QStringLiteral("ID_Tipo_Produto"), QStringLiteral("Descricao_Tipo_Produto"));
    dblkpTipo_Produto->setKeyValue(tipo);
    // The LCG mode locks the quality, and this method also runs on a change of group, so the
    // button must not simply be enabled again.
    btnBuscarQualidade->setEnabled(!Filtro_Materiais_LCG);
    edtLote->setEnabled(true);
}

// Switches between types, which belong to one company, and subgroups, which are read without a
// company. Each loading method also brings the quality and lot fields into line with its mode.
void TfrmProcura_Saldos_em_Estoque::chkFiltrar_Todas_EmpresasClick()
{
    if (!chkFiltrar_Todas_Empresas->isChecked()) {
        lblTipo_Produto->setText(QStringLiteral("Tipo do Produto"));
        Carregar_Tipos_de_Produto();
        return;
    }
    lblTipo_Produto->setText(QStringLiteral("Subgrupo do Produto"));
    Carregar_Subgrupos_de_Produto();
}

// Prepares the search over all companies. Quality and lot are emptied as well as disabled, because
// btnFiltrarClick and the caller read the values whether or not the controls are enabled. A lot
// could not be checked here anyway, as edtLoteExit looks it up in the current company.
void TfrmProcura_Saldos_em_Estoque::Carregar_Subgrupos_de_Produto()
{
    RxChkLBCE_Tipo_Produto->clearLines();
    RxChkLBCE_Subgrupo_Produto->clearLines();
    RxChkLBCE_Tipo_Produto->hide();
    RxChkLBCE_Subgrupo_Produto->show();
    Abrir_Tabela(cdsSubgrupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_SubGrupo_Produto"),
                 QStringLiteral("Select *  From CE_SubGrupo_Produto Where ID_SubGrupo_Produto <> ") + QString::number(8)
                     + QStringLiteral(" Order By Descricao_SubGrupo_Produto"));
    preencherLista(*RxChkLBCE_Subgrupo_Produto, cdsSubgrupo_Produto, QStringLiteral("ID_SubGrupo_Produto"),
                   QStringLiteral("Descricao_SubGrupo_Produto"));
    ID_Grupo_de_Qualidade_Selecionada = 0;
    ID_SubGrupo_de_Qualidade_Selecionada = 0;
    ID_Qualidade_Selecionada = 0;
    editDescricao_Qualidade->clear();
    btnBuscarQualidade->setEnabled(false);
    edtLote->clear();
    Serie_Lote_Informado.clear();
    ID_Lote_Informado = 0;
    edtLote->setEnabled(false);
}

// The first lambda passes the parameters to the quality tree and the second reads the choice back,
// both through dynamic properties. Those names are plain strings, so a mistyped one is not caught
// by the compiler and simply reads as 0 or empty.
void TfrmProcura_Saldos_em_Estoque::btnBuscarQualidadeClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmArvore_de_Qualidades"), this,
        [this](QWidget &w) {
            w.setProperty("Nao_Permitir_Selecao_de_Grupo", false);
            w.setProperty("ID_Grupo_Produto", Grupo_Selecionado());
            w.setProperty("Permitir_Selecao_de_SubGrupo", true);
        },
        [this](QWidget &w) {
            // The old choice is dropped first, so ids of different choices cannot mix. The three
            // ids are then tested separately, and more than one may be set together.
            ID_Grupo_de_Qualidade_Selecionada = 0;
            ID_SubGrupo_de_Qualidade_Selecionada = 0;
            ID_Qualidade_Selecionada = 0;
            editDescricao_Qualidade->clear();
            const int grupo = w.property("ID_Qualidade_Material_Grupo").toInt();
            const int subgrupo = w.property("ID_Qualidade_Material_SubGrupo").toInt();
            const int qualidade = w.property("ID_Qualidade_Material").toInt();
            if (grupo > 0) {
                ID_Grupo_de_Qualidade_Selecionada = grupo;
                editDescricao_Qualidade->setText(w.property("Descricao_Grupo_SubGrupo_ou_Qualidade").toString());
            }
            if (subgrupo > 0)
                ID_SubGrupo_de_Qualidade_Selecionada = subgrupo;
            if (qualidade > 0)
                ID_Qualidade_Selecionada = qualidade;
        });
}

// Checks the typed lot and returns true when it is empty or exists in the current company. An
// empty lot clears the series and id and is no error, since the lot is optional. A lot that is
// found also sets the group and type and is remembered in Lote_Conferido, which spares
// btnFiltrarClick a second check.
bool TfrmProcura_Saldos_em_Estoque::edtLoteExit(bool Do_Filtrar)
{
    // The message boxes and the focus changes below can make the edit lose the focus, and
    // eventFilter would then call this method again. The nested call gives up here, so the user
    // does not get the same message twice.
    if (Validando_Lote)
        return false;
    Validando_Lote = true;
    // Releases the flag on every way out, exceptions included; left set, it would make all later
    // checks fail.
    const auto fim = qScopeGuard([this] { Validando_Lote = false; });
    edtDescricao_Lote->clear();
    QString lote = edtLote->text().trimmed();
    if (lote.isEmpty()) {
        Serie_Lote_Informado.clear();
        ID_Lote_Informado = 0;
        return true;
    }
    if (!Validar_Numero_de_Lote(lote, ID_Lote_Informado, Serie_Lote_Informado)) {
        vx::information(QStringLiteral("Lote Inválido!"));
        edtLote->setFocus();
        return false;
    }
    // The check may have rewritten the number, so the edit shows that form. Lote_Conferido later
    // stores the same text, which is what makes the comparison in btnFiltrarClick work.
    edtLote->setText(lote);
    // Forgets the previous lot before the query, so a lot that is not found cannot pass as
    // checked.
    Lote_Conferido.clear();
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCE(
        QStringLiteral("Select A.Descricao_Lote, C.ID_Grupo_Produto, B.ID_Tipo_Produto  From CE_Lote A, CE_Produto B, CE_Tipo_Produto C  "
                       "Where A.ID_Empresa = ")
        + QString::number(frmMain->Empresa_Atual) + QStringLiteral("   and A.Serie_Lote = ") + vx::sqlText(Serie_Lote_Informado)
        + QStringLiteral("   and A.ID_Lote = ") + QString::number(ID_Lote_Informado) + QStringLiteral("   and B.ID_Produto = A.ID_Produto ")
        + QStringLiteral("   and C.ID_Tipo_Produto = B.ID_Tipo_Produto"));
    // A found lot gives three columns: description, group and type. Fewer values mean that there
    // is no such lot, and the test also protects the at() calls below.
    if (linha.size() < 3) {
        vx::information(QStringLiteral("Lote Inexistente"));
        return false;
    }
    edtDescricao_Lote->setText(linha.at(0));
    // The group goes before the type because its change reloads the type list. Only the lookup
    // gets the type and no line of the checklist is checked; btnFiltrarClick accepts a lot without
    // a checked type for that reason.
    dblkpGrupo_Produto->setKeyValue(vx::Value(linha.at(1).toLongLong()));
    dblkpTipo_Produto->setKeyValue(vx::Value(linha.at(2).toLongLong()));
    Lote_Conferido = lote;
    // Validando_Lote is still set here, so the FocusOut caused by this move does not start another
    // check.
    if (Do_Filtrar)
        focusNextChild();
    return true;
}

// ID_Terceiro is written by the second lambda through the reference, so it must outlive the search
// window; the callers pass members of the dialog.
void TfrmProcura_Saldos_em_Estoque::Procurar_Terceiro(int &ID_Terceiro, QLineEdit *Edit)
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &w) {
            w.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            w.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 1, 3, 4});
            w.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&ID_Terceiro, Edit](QWidget &w) {
            const int id = w.property("ID_Terceiro_Selecionado").toInt();
            // Id and name change together: without a selection both are cleared, so a name never
            // stays on screen without its id.
            ID_Terceiro = id > 0 ? id : 0;
            Edit->setText(id > 0 ? w.property("Razao_Social_Terceiro_Selecionado").toString() : QString());
        });
}

// Gathers the checked ids, refuses incomplete choices with a message that leaves the dialog open,
// and closes it once the lot is accepted. The lists are filled before the tests, so after a
// refusal they already hold the new choices; only Filtro_Solicitado says that they are valid.
void TfrmProcura_Saldos_em_Estoque::btnFiltrarClick()
{
    // The hidden ids are joined into a list: checked types 12 and 15 give "12,15", and no checked
    // line gives an empty string, which the tests below rely on.
    Tipos_Produto_Selecionados = RxChkLBCE_Tipo_Produto->checkedHidden().join(QStringLiteral(","));
    SubGrupos_Produto_Selecionados = RxChkLBCE_Subgrupo_Produto->checkedHidden().join(QStringLiteral(","));
    ID_Lista_Almoxarifados = RxChkLBPG_Almoxarifado->checkedHidden().join(QStringLiteral(", "));
    if (ID_Lista_Almoxarifados.isEmpty()) {
        vx::information(QStringLiteral("Obrigatório selecionar pelo menos um almoxarifado!"));
        return;
    }
    const bool todas = chkFiltrar_Todas_Empresas->isChecked();
    // A type is not demanded when all companies are searched, where the subgroups take its place,
    // when a lot narrows the search by itself, or in the non-productive mode, which does not show
    // the checklist.
    if (!todas && Tipos_Produto_Selecionados.isEmpty() && edtLote->text().trimmed().isEmpty() && !Somente_Materiais_Improdutivos) {
        vx::information(QStringLiteral("É obrigatória a seleção de pelo menos um Tipo de Produto!"));
        return;
    }
    if (todas && SubGrupos_Produto_Selecionados.isEmpty()) {
        vx::information(QStringLiteral("É obrigatória a seleção de pelo menos um Subgrupo de Produto!"));
        return;
    }
    // A lot still being typed is checked as leaving the edit would; a refused lot keeps the dialog open.
    const bool jaConferido = !Lote_Conferido.isEmpty() && edtLote->text() == Lote_Conferido;
    // An empty lot never counts as already checked, so it passes through edtLoteExit as well,
    // which resets a series and id left from an earlier lot. The same happens when the text was
    // changed after the last check.
    if (!jaConferido && !edtLoteExit(true))
        return;
    // Set before accept(), so whoever reacts to the closing already finds it true.
    Filtro_Solicitado = true;
    accept();
}

// The registered name is the key by which the window registry creates the dialog, so it has to
// match the text used to open it, and this has to run before the first opening.
void registerWindows_UfrmProcura_Saldos_em_Estoque()
{
    vx::registerWindow<TfrmProcura_Saldos_em_Estoque>(QStringLiteral("TfrmProcura_Saldos_em_Estoque"));
}
