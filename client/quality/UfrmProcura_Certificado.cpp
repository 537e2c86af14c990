/*
 * Collects search criteria for certificates and turns them into one SQL select, which the dialog
 * leaves in its Sentenca_SQL property instead of running it. The constructor opens the lookup
 * tables, builds the boxes and wires the handlers. Search buttons and the lot check store their
 * results in ID members, and the boxes beside the search buttons only show the text found.
 * btnFiltrarClick reads those members together with the typed boxes, adds one condition per
 * criterion given, and accepts the dialog. done then publishes the text for whoever opened the
 * window.
 */
#include "client/quality/UfrmProcura_Certificado.h"

#include "client/quality/Procuras_Qualidade.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace FiltroCertificado {

// Adds a "..." button to a row and returns it unwired. The caller connects the click itself, since
// each search passes its own arguments or calls its own handler.
QToolButton *reticenciasFiltro(vx::FormBuilder &linha, const QString &nome, const QString &dica)
{
    auto *b = linha.add<QToolButton>(nome, nullptr, dica);
    b->setText(QStringLiteral("..."));
    return b;
}

// A dimension bound with a point as decimal separator (only above 0).
QString limiteFiltro(const vx::DBCalcEdit *e) { return vx::sqlNumber(e->value()); }

} // namespace FiltroCertificado

using namespace FiltroCertificado;

// Builds the dialog group by group. The two lookup tables are opened first because the combo boxes
// take them as list sources further down. The read-only boxes can be filled only through their
// search buttons, which keeps the text shown in step with the ID stored beside it.
TfrmProcura_Certificado::TfrmProcura_Certificado(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_Certificado"));
    setWindowTitle(QStringLiteral("Filtro de Certificados"));
    Abrir_Tabela(cdsCQ_Status_Certificado, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Status_Certificado"),
                 QStringLiteral("Select *  From CQ_Status_Certificado"));
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select ID_Grupo_Produto, Descricao_Grupo_Produto  From CE_Grupo_Produto  Where ID_Grupo_Produto <> 7"
                                "  Order By Descricao_Grupo_Produto"));
    vx::FormBuilder form(this);

    auto certificado = form.group(QStringLiteral("grpboxCertificado"), QStringLiteral("Certificado"));
    auto c1 = certificado.row();
    edtNumero = c1.field<QLineEdit>(QStringLiteral("Número"), QStringLiteral("edtNumero"));
    edtNumero->setValidator(nullptr);
    vx::fixWidthToDigits(edtNumero, 8, 16);
    dtpData_Inicial = c1.field(QStringLiteral("Data Inicial Certif.:"), QStringLiteral("dtpData_Inicial"), new vx::DBDateEdit);
    dtpData_Final = c1.field(QStringLiteral("Data Final Certif.:"), QStringLiteral("dtpData_Final"), new vx::DBDateEdit);
    vx::fixWidthToDigits(dtpData_Inicial, 12, 16);
    vx::fixWidthToDigits(dtpData_Final, 12, 16);
    c1.stretch();
    auto c2 = certificado.row();
    dblkpStatus_Certificado = c2.field(QStringLiteral("Status Certificado"), QStringLiteral("dblkpStatus_Certificado"), new vx::DBLookupComboBox);
    dblkpStatus_Certificado->setListSource(&cdsCQ_Status_Certificado);
    dblkpStatus_Certificado->setLookupField(QStringLiteral("ID_Status_Certificado"));
    dblkpStatus_Certificado->setLookupDisplay(QStringLiteral("Descricao_Status_Certificado"));
    chkSomente_Padrao = c2.add<QCheckBox>(QStringLiteral("chkSomente_Padrao"), nullptr, QStringLiteral("Filtrar Somente Certificados Padrão"));
    chkSomente_Padrao->setText(QStringLiteral("Filtrar Somente Certificados Padrão"));
    c2.stretch();

    auto produto = form.group(QStringLiteral("grpboxProduto"), QStringLiteral("Produto"));
    auto p1 = produto.row();
    dblkpGrupo_Produto = p1.field(QStringLiteral("Grupo do Produto"), QStringLiteral("dblkpGrupo_Produto"), new vx::DBLookupComboBox);
    dblkpGrupo_Produto->setListSource(&cdsCE_Grupo_Produto);
    dblkpGrupo_Produto->setLookupField(QStringLiteral("ID_Grupo_Produto"));
    dblkpGrupo_Produto->setLookupDisplay(QStringLiteral("Descricao_Grupo_Produto"));
    // The handler touches both quality buttons, which are created a few lines below, so nothing
    // before that point may change the group's value.
    dblkpGrupo_Produto->onChange = [this] { dblkpGrupo_ProdutoChange(); };
    edtCodigo_Material_Cliente = p1.field<QLineEdit>(QStringLiteral("Código Material Cliente"), QStringLiteral("edtCodigo_Material_Cliente"));
    p1.stretch();
    auto p2 = produto.row();
    edtQualidade_Inicial = p2.field<QLineEdit>(QStringLiteral("Qualidade Inicial (Lote Pai)"), QStringLiteral("edtQualidade_Inicial"));
    edtQualidade_Inicial->setReadOnly(true);
    btnQualidade_Inicial = reticenciasFiltro(p2, QStringLiteral("btnQualidade_Inicial"), QStringLiteral("Procurar Qualidade Inicial"));
    edtQualidade_Atual = p2.field<QLineEdit>(QStringLiteral("Qualidade Atual (Lote Pai)"), QStringLiteral("edtQualidade_Atual"));
    edtQualidade_Atual->setReadOnly(true);
    btnQualidade_Atual = reticenciasFiltro(p2, QStringLiteral("btnQualidade_Atual"), QStringLiteral("Procurar Qualidade Atual"));
    vx::onClick(btnQualidade_Inicial, [this] { btnQualidadeClick(true); });
    vx::onClick(btnQualidade_Atual, [this] { btnQualidadeClick(false); });
    auto dimensoes = produto.group(QStringLiteral("grpboxDimensoes"), QStringLiteral("Dimensões"));
    auto d1 = dimensoes.row();
    // Creates the from and to boxes of one dimension on the shared row d1 and hands them back
    // through the two pointer references, which are the class's own fields. Object names are put
    // together from the parts: "Espessura" gives edtEspessura_De and edtEspessura_Ate.
    const auto par = [&](const QString &legenda, const QString &nome, const QString &formato, vx::DBCalcEdit *&de, vx::DBCalcEdit *&ate) {
        de = d1.field(legenda, QStringLiteral("edt") + nome + QStringLiteral("_De"), new vx::DBCalcEdit);
        ate = d1.field(QStringLiteral("até"), QStringLiteral("edt") + nome + QStringLiteral("_Ate"), new vx::DBCalcEdit);
        for (vx::DBCalcEdit *e : {de, ate}) {
            e->setDisplayFormat(formato);
            vx::fixWidthToDigits(e, 9, 16);
        }
    };
    par(QStringLiteral("Espessura"), QStringLiteral("Espessura"), QStringLiteral("####00.00"), edtEspessura_De, edtEspessura_Ate);
    par(QStringLiteral("Largura"), QStringLiteral("Largura"), QStringLiteral("####0.00"), edtLargura_De, edtLargura_Ate);
    par(QStringLiteral("Comprimento"), QStringLiteral("Comprimento"), QStringLiteral("####0.00"), edtComprimento_De, edtComprimento_Ate);
    d1.stretch();

    auto nota = form.group(QStringLiteral("grpboxNota_Fiscal"), QStringLiteral("Nota Fiscal"));
    auto n1 = nota.row();
    edtSerie_NF = n1.field<QLineEdit>(QStringLiteral("Série NF"), QStringLiteral("edtSerie_NF"));
    edtNumero_NF = n1.field<QLineEdit>(QStringLiteral("Número NF"), QStringLiteral("edtNumero_NF"));
    edtPedido_Venda = n1.field<QLineEdit>(QStringLiteral("Ped. Venda"), QStringLiteral("edtPedido_Venda"));
    edtItem = n1.field<QLineEdit>(QStringLiteral("Item"), QStringLiteral("edtItem"));
    for (QLineEdit *e : {edtSerie_NF, edtNumero_NF, edtPedido_Venda})
        vx::fixWidthToDigits(e, 7, 16);
    vx::fixWidthToDigits(edtItem, 3, 16);
    n1.stretch();
    auto n2 = nota.row();
    edtCliente = n2.field<QLineEdit>(QStringLiteral("Cliente"), QStringLiteral("edtCliente"));
    edtCliente->setReadOnly(true);
    btnCliente = reticenciasFiltro(n2, QStringLiteral("btnCliente"), QStringLiteral("Procurar Cliente"));
    vx::onClick(btnCliente, [this] { btnClienteClick(); });

    auto lote = form.group(QStringLiteral("grpboxLote"), QStringLiteral("Lote"));
    auto l1 = lote.row();
    edtLote = l1.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    // The lot box is prepared by a shared helper, then resolved to a series and number whenever it
    // loses focus.
    Preparar_Caixa_Lote(edtLote);
    vx::onFocusOut(edtLote, [this] { edtLoteExit(); });
    vx::onFocusOut(edtCodigo_Material_Cliente, [this] { edtLoteExit(); });
    edtNumero_Corrida = l1.field<QLineEdit>(QStringLiteral("Número da Corrida"), QStringLiteral("edtNumero_Corrida"));
    edtNumero_Corrida->setMaxLength(15);
    // Enter in the heat box runs the filter.
    vx::onEnterKey(edtNumero_Corrida, [this] { btnFiltrarClick(); });
    l1.stretch();
    auto l2 = lote.row();
    edtFornecedor = l2.field<QLineEdit>(QStringLiteral("Fornecedor (Usina)"), QStringLiteral("edtFornecedor"));
    edtFornecedor->setReadOnly(true);
    btnFornecedor = reticenciasFiltro(l2, QStringLiteral("btnFornecedor"), QStringLiteral("Procurar Fornecedor (Usina)"));
    vx::onClick(btnFornecedor, [this] { btnFornecedorClick(); });

    auto acoes = form.row();
    acoes.stretch();
    btnFiltrar = acoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    // Run once by hand so that the quality buttons start in the state that matches the group box,
    // without waiting for a first change.
    dblkpGrupo_ProdutoChange();
}

// The quality search opens a tree restricted to the chosen group, so its two buttons are enabled
// only while a group is selected.
void TfrmProcura_Certificado::dblkpGrupo_ProdutoChange()
{
    const bool grupo = !dblkpGrupo_Produto->isEmptyValue();
    btnQualidade_Inicial->setEnabled(grupo);
    btnQualidade_Atual->setEnabled(grupo);
}

// Resolves the typed lot into Serie_Lote_Filtro and ID_Lote_Filtro, the pair the select uses. Runs
// on leaving the box and again from btnFiltrarClick.
void TfrmProcura_Certificado::edtLoteExit()
{
    QString lote = edtLote->text().trimmed();
    // Both parts are reset before anything is checked, so an emptied or rejected lot cannot leave
    // the previous one active in the filter.
    ID_Lote_Filtro = 0;
    Serie_Lote_Filtro.clear();
    if (lote.isEmpty())
        return;
    qint64 numero = 0;
    QString serie;
    if (Validar_Numero_de_Lote(lote, numero, serie)) {
        ID_Lote_Filtro = numero;
        Serie_Lote_Filtro = serie;
    }
    // Written back whether or not the check passed: the box ends up with the trimmed text, or with
    // whatever the check left in lote.
    edtLote->setText(lote);
}

void TfrmProcura_Certificado::btnClienteClick()
{
    qint64 id = 0;
    QString nome;
    // The client changes only when the search succeeds with an ID above 0. Otherwise the earlier
    // client and its name both stay.
    if (Procurar_Terceiro(this, 1, {1}, id, nome) && id > 0) {
        ID_Terceiro_Cliente = id;
        edtCliente->setText(nome);
    }
}

void TfrmProcura_Certificado::btnFornecedorClick()
{
    qint64 id = 0;
    QString nome;
    // A search that returns false keeps the current supplier. One that returns true is stored as
    // it comes, so an ID of 0 drops the supplier criterion, because btnFiltrarClick adds it only
    // above 0.
    if (!Procurar_Terceiro(this, 2, {2, 1, 3, 4}, id, nome))
        return;
    ID_Terceiro_Fornecedor_Usina = id;
    edtFornecedor->setText(nome);
}

// Serves both quality buttons; Inicial tells which ID and box receive the result. The tree window
// is reached by its registered name, and data passes through dynamic properties: the first
// callback sets the group and what may be selected, the second reads the choice back into the
// locals captured by reference.
void TfrmProcura_Certificado::btnQualidadeClick(bool Inicial)
{
    qint64 qualidade = 0;
    QString descricao;
    const qint64 grupo = dblkpGrupo_Produto->keyValue().toInt();
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmArvore_de_Qualidades"), this,
        [&](QWidget &w) {
            w.setProperty("ID_Grupo_Produto", grupo);
            w.setProperty("Nao_Permitir_Selecao_de_Grupo", true);
            w.setProperty("Permitir_Selecao_de_SubGrupo", false);
        },
        [&](QWidget &w) {
            qualidade = w.property("ID_Qualidade_Material").toLongLong();
            descricao = w.property("Descricao_Grupo_SubGrupo_ou_Qualidade").toString();
        });
    // Binds the target ID by reference so one piece of code updates either pair. Both ID and box
    // are cleared first, so coming back without a quality removes the earlier selection, unlike
    // the client search, which keeps it.
    qint64 &selecionada = Inicial ? ID_Qualidade_Inicial_Selecionada : ID_Qualidade_Atual_Selecionada;
    QLineEdit *caixa = Inicial ? edtQualidade_Inicial : edtQualidade_Atual;
    selecionada = 0;
    caixa->clear();
    if (qualidade > 0) {
        selecionada = qualidade;
        caixa->setText(descricao);
    }
}

// Checks that some criterion is given, resolves the lot, builds the select and accepts. With no
// criterion it shows a message and keeps the dialog open with the focus on the lot box.
void TfrmProcura_Certificado::btnFiltrarClick()
{
    const auto vazio = [](const QLineEdit *e) { return e->text().trimmed().isEmpty(); };
    // Looked-up criteria are judged by their stored IDs, where 0 means not chosen, and dimensions
    // by comparison with a default Decimal. A new criterion must be added here as well as to the
    // conditions below, or using it alone would be refused.
    const bool semCriterio =
        vazio(edtNumero) && dtpData_Inicial->isEmpty() && dtpData_Final->isEmpty() && vazio(edtLote) && vazio(edtPedido_Venda)
        && vazio(edtItem) && ID_Terceiro_Cliente == 0 && dblkpStatus_Certificado->isEmptyValue() && vazio(edtSerie_NF) && vazio(edtNumero_NF)
        && vazio(edtNumero_Corrida) && dblkpGrupo_Produto->isEmptyValue() && ID_Qualidade_Inicial_Selecionada == 0
        && ID_Qualidade_Atual_Selecionada == 0 && edtEspessura_De->value() == vx::Decimal() && edtEspessura_Ate->value() == vx::Decimal()
        && edtLargura_De->value() == vx::Decimal() && edtLargura_Ate->value() == vx::Decimal()
        && edtComprimento_De->value() == vx::Decimal() && edtComprimento_Ate->value() == vx::Decimal()
        && vazio(edtCodigo_Material_Cliente) && ID_Terceiro_Fornecedor_Usina == 0;
    if (semCriterio) {
        vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
        edtLote->setFocus();
        return;
    }
    // Resolved again from the current text, so the select does not depend on the focus-out handler
    // having run already.
    edtLoteExit();

    // Typed numbers enter as checked whole numbers; anything else as a quoted literal.
    const auto numero = [](const QLineEdit *e) {
        // For example "0012" becomes the number 12, while "12A", or a value too large for 64 bits,
        // fails the conversion and goes in as quoted text.
        bool ok = false;
        const qint64 n = e->text().trimmed().toLongLong(&ok);
        return ok ? vx::sqlNumber(n) : vx::sqlText(e->text().trimmed());
    };
    // L is the certificate's own lot and LP its first parent lot, which supplies the quality and
    // supplier conditions. All joins are inner, so a certificate without a matching lot, product,
    // product type or parent lot is left out even when no criterion refers to them. The company
    // number is filled in before any typed text is appended, so a percent sign in a criterion
    // cannot be taken for the placeholder.
    QString s = QStringLiteral(
        "Select C.*  From CQ_Certificado C"
        "  Inner Join CE_Lote L on L.ID_Empresa = C.ID_Empresa and L.Serie_Lote = C.Serie_Lote and L.ID_Lote = C.ID_Lote"
        "  Inner Join CE_Produto P on P.ID_Produto = L.ID_Produto"
        "  Inner Join CE_Tipo_Produto T on T.ID_Tipo_Produto = P.ID_Tipo_Produto"
        "  Inner Join CE_Lote LP on LP.ID_Empresa = L.ID_Empresa and LP.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote"
        " and LP.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote"
        "  Where C.ID_Empresa = %1")
                    .arg(vx::sqlNumber(frmMain->Empresa_Atual));
    // Can simply prefix "and" because the base select already ends in a Where condition.
    const auto e = [&](const QString &condicao) { s += QStringLiteral("    and ") + condicao; };
    if (!vazio(edtNumero))
        e(QStringLiteral("C.ID_Certificado = ") + numero(edtNumero));
    if (!dtpData_Inicial->isEmpty())
        e(QStringLiteral("C.Data_Certificado >= ") + vx::sqlDate(dtpData_Inicial->date()));
    if (!dtpData_Final->isEmpty())
        e(QStringLiteral("C.Data_Certificado <= ") + vx::sqlPeriodEnd(dtpData_Final->date()));
    // Series and number identify a lot together, so the condition is added only when both were
    // resolved.
    if (!Serie_Lote_Filtro.isEmpty() && ID_Lote_Filtro > 0)
        e(QStringLiteral("C.Serie_Lote = %1 and C.ID_Lote = %2").arg(vx::sqlText(Serie_Lote_Filtro), vx::sqlNumber(ID_Lote_Filtro)));
    if (!dblkpStatus_Certificado->isEmptyValue())
        e(QStringLiteral("C.ID_Status_Certificado = ") + vx::sqlNumber(dblkpStatus_Certificado->keyValue().toInt()));
    if (!vazio(edtSerie_NF))
        e(QStringLiteral("C.Serie_NF_Saida = ") + numero(edtSerie_NF));
    if (!vazio(edtNumero_NF))
        e(QStringLiteral("C.Numero_NF_Saida = ") + numero(edtNumero_NF));
    if (!edtNumero_Corrida->text().isEmpty())
        e(QStringLiteral("C.Numero_Corrida_Certif = ") + vx::sqlText(edtNumero_Corrida->text()));
    if (!vazio(edtPedido_Venda))
        e(QStringLiteral("C.ID_Pedido_Venda = ") + numero(edtPedido_Venda));
    if (!vazio(edtItem))
        e(QStringLiteral("C.ID_Pedido_Venda_Item = ") + numero(edtItem));
    // The client is looked up through the sales order, since the condition compares VD_Pedido's
    // ID_Terceiro and the order number is what links it to the certificate.
    if (ID_Terceiro_Cliente > 0)
        e(QStringLiteral("C.ID_Pedido_Venda in (Select V.ID_Pedido_Venda From VD_Pedido V Where V.ID_Terceiro = %1)")
              .arg(vx::sqlNumber(ID_Terceiro_Cliente)));
    if (!dblkpGrupo_Produto->isEmptyValue())
        e(QStringLiteral("T.ID_Grupo_Produto = ") + vx::sqlNumber(dblkpGrupo_Produto->keyValue().toInt()));
    if (ID_Qualidade_Inicial_Selecionada > 0)
        e(QStringLiteral("LP.ID_Qualid_Mat_Inicial = ") + vx::sqlNumber(ID_Qualidade_Inicial_Selecionada));
    if (ID_Qualidade_Atual_Selecionada > 0)
        e(QStringLiteral("LP.ID_Qualid_Material = ") + vx::sqlNumber(ID_Qualidade_Atual_Selecionada));
    // Pairs each dimension box with the start of its condition. A box at 0 sets no bound, so
    // either end may be left open: 2.5 in edtEspessura_De alone gives "P.Espessura >= " followed
    // by 2.5, with no upper limit.
    const struct {
        const vx::DBCalcEdit *edit;
        const char *condicao;
    } medidas[] = {{edtEspessura_De, "P.Espessura >= "},  {edtEspessura_Ate, "P.Espessura <= "},
                   {edtLargura_De, "P.Largura >= "},      {edtLargura_Ate, "P.Largura <= "},
                   {edtComprimento_De, "P.Comprimento >= "}, {edtComprimento_Ate, "P.Comprimento <= "}};
    for (const auto &m : medidas)
        if (m.edit->value() > vx::Decimal())
            e(QString::fromLatin1(m.condicao) + limiteFiltro(m.edit));
    if (ID_Terceiro_Fornecedor_Usina > 0)
        e(QStringLiteral("LP.ID_Fornecedor = ") + vx::sqlNumber(ID_Terceiro_Fornecedor_Usina));
    // Matches the customer's material code on the exact order item of the certificate. Exists only
    // tests for a match, so several matching items would not repeat the certificate as a join
    // would.
    if (!vazio(edtCodigo_Material_Cliente))
        e(QStringLiteral("Exists (Select 1 From VD_Pedido_Item I Where I.ID_Pedido_Venda = C.ID_Pedido_Venda"
                         " and I.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item and I.Codigo_Material_no_Cliente = %1)")
              .arg(vx::sqlText(edtCodigo_Material_Cliente->text().trimmed())));
    // Standard certificates are those tied to no order and no item, with null and 0 treated alike.
    // Combined with an order number such as 123, this returns no rows.
    if (chkSomente_Padrao->isChecked())
        e(QStringLiteral("IsNull(C.ID_Pedido_Venda, 0) = 0 and IsNull(C.ID_Pedido_Venda_Item, 0) = 0"));
    // Must be set before accept, which calls done, where the text is copied to the property.
    Sentenca_SQL = s;
    accept();
}

// Both accepting and rejecting a QDialog pass through done, so the property is set on either way
// out. It has to be set before the base call, which ends the dialog.
void TfrmProcura_Certificado::done(int result)
{
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

// Makes the dialog available under its name in the window registry, the same mechanism
// btnQualidadeClick uses to open the quality tree. It has to run before the window is requested by
// that name.
void registerWindows_UfrmProcura_Certificado()
{
    vx::registerWindow<TfrmProcura_Certificado>(QStringLiteral("TfrmProcura_Certificado"));
}
