/*
 * Shows the stock movements of a product, a lot, a lot at one length, or a lot traced across
 * warehouses and owners, with a header and a panel of balances by warehouse. The opener sets
 * dynamic properties, which the first show copies into fields; those fields decide the view, and
 * the view decides the SQL, the visible controls and the grid columns. Each time the window
 * becomes active it queries again, so the list follows changes made in other windows. All the
 * selects return the same column names, so the header, the grid and the opening of source
 * documents work on whichever one ran.
 */
#include "client/stock/UfrmCE_Movimento.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Inventario_Eletronico.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>

namespace {

// The panel of balances by warehouse: warehouse id and its caption, in the panel's order.
const std::pair<int, const char *> kSaldosAlmoxarifados[] = {
    {1, "Saldo Materia Prima"},          {2, "Saldo Materiais em Processo"}, {3, "Saldo Estoque"},
    {4, "Saldo Matéria Prima Reservada"}, {5, "Saldo Entrega Futura"},        {6, "Saldo Expedição"},
    {8, "Saldo Sobras"},                 {9, "Saldo Venda Futura"},          {10, "Saldo Materiais de Terceiro"},
};

// Text of a warehouse with no balance row. It is a fixed string with a decimal comma, so it
// doesn't pass through vx::formatFloat as the balances read from the database do.
const QString kSaldoZero = QStringLiteral("0,000");

// Document series with "-" when there is one, then the number with six digits; a longer number
// stays whole.
QString Numero_Documento(const QString &Serie, const QString &Numero)
{
    // Number 123 with series A gives 'A-000123': five zeros in front make '00000123' and Right
    // keeps the last six characters. Five zeros are enough because even a one-digit number then
    // has six. From 1000000 on, Right would cut the leading digit, so the number is converted
    // whole. Both arguments are SQL expressions, not values, and are repeated in the text.
    return QStringLiteral("Case When IsNull(%1, '') <> '' Then RTrim(%1) + '-' Else '' End"
                          " + Case When %2 < 1000000 Then Right('00000' + Convert(varchar, %2), 6) Else Convert(varchar, %2) End")
        .arg(Serie, Numero);
}

// The lot's code and description, for the header: "A000123 - CHAPA ...".
QString Descricao_do_Lote()
{
    // Needs the table CE_Lote joined under the alias L in the select that uses it. IsNull matters
    // because in SQL joining text to a null gives null, and a lot without a description would lose
    // its code too.
    return Inventario_Eletronico::Numero_de_Lote(QStringLiteral("L.Serie_Lote"), QStringLiteral("L.ID_Lote"))
           + QStringLiteral(" + ' - ' + IsNull(L.Descricao_Lote, '')");
}

// A quotient that is null when the divisor is 0.
QString Quociente(const QString &Valor, const QString &Quantidade)
{
    // Value 500 and quantity 2.5 give 200; quantity 0 gives null instead of a division error that
    // would stop the whole select. A null quantity, as from a Left Join that found no balance row,
    // fails the test "= 0" and reaches the division, which is null as well.
    return QStringLiteral("Case When %2 = 0 Then Null Else %1 / %2 End").arg(Valor, Quantidade);
}

} // namespace

// Builds the controls and binds the datasets, but runs no query: the opener's properties are read
// only in showEvent, so the fields that select the movements don't have their values yet.
TfrmCE_Movimento::TfrmCE_Movimento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Movimento"));
    setWindowTitle(QStringLiteral("Movimentação de Estoque"));
    resize(640, 460);

    cdsCE_Movimento.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Movimento_Lote"));
    dsCE_Movimento.setDataSet(&cdsCE_Movimento);
    // The grid and the location combo share this source. With automatic editing off, touching a
    // bound control doesn't put the movements dataset into edit mode.
    dsCE_Movimento.setAutoEdit(false);
    dsCE_Localizacao.setDataSet(&cdsCE_Localizacao);
    cdsCE_Almoxarifado_Saldo.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Lote_Saldo"));

    vx::FormBuilder form(this);
    auto linha1 = form.row();
    edtDescricao = linha1.field(QStringLiteral("Lote"), QStringLiteral("edtDescricao"), new QLineEdit);
    auto linha2 = form.row();
    edtAlmoxarifado = linha2.field(QStringLiteral("Almoxarifado"), QStringLiteral("edtAlmoxarifado"), new QLineEdit);
    edtTerceiro = linha2.field(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"), new QLineEdit);
    auto linha3 = form.row();
    edtSaldo_Atual = linha3.field(QStringLiteral("Saldo Atual"), QStringLiteral("edtSaldo_Atual"), new QLineEdit);
    lblUnidade = linha3.label(QStringLiteral("lblUnidade"), QStringLiteral("TON"));
    dblkpLocalizacao = linha3.field(QStringLiteral("Localização"), QStringLiteral("dblkpLocalizacao"),
                                    new vx::DBLookupComboBox(&dsCE_Movimento, QStringLiteral("ID_Localizacao")));
    // Takes the place of the combo when there are no movements. The combo is bound to
    // ID_Localizacao of the current row and so has nothing to show then; Carregar_Movimentos swaps
    // the two.
    edtLocalizacao = linha3.add(QStringLiteral("edtLocalizacao"), new QLineEdit, QStringLiteral("Localização"));
    edtComprimento = linha3.field(QStringLiteral("Comprimento:"), QStringLiteral("edtComprimento"), new QLineEdit);
    lblMilimetros = linha3.label(QStringLiteral("lblMilimetros"), QStringLiteral("milímetros"));
    for (QLineEdit *e : {edtDescricao, edtAlmoxarifado, edtTerceiro, edtSaldo_Atual, edtLocalizacao, edtComprimento})
        e->setReadOnly(true);
    // The combo is here to turn the row's ID_Localizacao into its description, not to change it.
    dblkpLocalizacao->setEnabled(false);
    edtLocalizacao->setVisible(false);
    lblDescricao = vx::captionLabel(edtDescricao);
    lblAlmoxarifado = vx::captionLabel(edtAlmoxarifado);
    lblTerceiro = vx::captionLabel(edtTerceiro);
    lblSaldo_Atual = vx::captionLabel(edtSaldo_Atual);
    lblLocalizacao = vx::captionLabel(dblkpLocalizacao);
    lblComprimento = vx::captionLabel(edtComprimento);

    dbgrMovimento = form.add(QStringLiteral("dbgrMovimento"), new vx::DBGrid(&dsCE_Movimento), QStringLiteral("Movimentos"));
    dbgrMovimento->setReadOnly(true);
    dbgrMovimento->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgrMovimento->setMultiSelect(true);
    dbgrMovimento->onDoubleClick = [this] { Abrir_Documento_de_Origem(); };
    dbgrMovimento->onCellStyle = [](const vx::DBGridCell &cell, vx::DBGridCellStyle &style) {
        if (cell.row % 2 == 1)
            style.background = QColor(255, 251, 240); // cream
    };
    // No menu until FormActivate has decided whether the requisition action applies to this view
    // and this user.
    dbgrMovimento->setContextMenuPolicy(Qt::NoContextMenu);
    InserirMovtodeBaixaporRequisicao1 = new QAction(QStringLiteral("Inserir Movto de Baixa por Requisição"), this);
    InserirMovtodeBaixaporRequisicao1->setObjectName(QStringLiteral("InserirMovtodeBaixaporRequisicao1"));
    connect(InserirMovtodeBaixaporRequisicao1, &QAction::triggered, this,
            [this] { vx::guarded([this] { InserirMovtodeBaixaporRequisicao1Click(); }); });

    auto painel = form.group(QStringLiteral("pnlSaldos_Almoxarifados"), QString());
    // The container is kept so that Carregar_Movimentos can hide the whole panel at once, captions
    // included.
    pnlSaldos_Almoxarifados = painel.container();
    std::optional<vx::FormBuilder> linhaSaldos;
    for (const auto &[almoxarifado, titulo] : kSaldosAlmoxarifados) {
        // The map grows by one at the end of each turn, so its size is the index of the entry
        // being placed. Sizes 0, 3 and 6 start a new row, which puts the nine warehouses in three
        // rows of three. This relies on the ids in kSaldosAlmoxarifados being distinct: a repeated
        // one would not grow the map and would upset the rows.
        if (lblSaldos_Almoxarifados.size() % 3 == 0)
            linhaSaldos.emplace(painel.row());
        QLabel *valor = vx::named(new QLabel(kSaldoZero), QStringLiteral("lblSaldo_Almoxarifado_%1").arg(almoxarifado));
        linhaSaldos->field(QString::fromUtf8(titulo), valor->objectName(), valor);
        // Keyed by warehouse id, because Preencher_Saldos_Almoxarifados finds the label from the
        // id in each balance row.
        lblSaldos_Almoxarifados[almoxarifado] = valor;
    }
}

// ---- Opening ----

void TfrmCE_Movimento::Ler_Propriedades()
{
    // Copies one dynamic property into a field, converting by the field's own type. A property the
    // opener didn't set comes back invalid and leaves the field as it was, so openers need to pass
    // only what their view uses.
    const auto ler = [this](const char *nome, auto &campo) {
        const QVariant v = vx::takeProperty(this, nome);
        if (!v.isValid())
            return;
        using T = std::decay_t<decltype(campo)>;
        if constexpr (std::is_same_v<T, QString>)
            campo = v.toString();
        else if constexpr (std::is_same_v<T, bool>)
            campo = v.toBool();
        else if constexpr (std::is_same_v<T, double>)
            campo = v.toString().toDouble(); // a number, or a decimal text with a full stop
        else
            campo = T(v.toLongLong());
    };
    // The names are the contract with the windows that open this one: they must match the text
    // given to setProperty there, and nothing reports a misspelt one, which is simply ignored.
    ler("ID_Empresa", ID_Empresa);
    ler("ID_Almoxarifado", ID_Almoxarifado);
    ler("ID_Terceiro", ID_Terceiro);
    ler("ID_Produto", ID_Produto);
    ler("Serie_Lote", Serie_Lote);
    ler("ID_Lote", ID_Lote);
    ler("Lote_Comprimento", Lote_Comprimento);
    ler("Rastreamento_Solicitado", Rastreamento_Solicitado);
}

// Does its work on the first show only. Spontaneous events come from the window system, for
// example when a minimized window is restored, and are not an opening.
void TfrmCE_Movimento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mostrada_ || event->spontaneous())
        return;
    // Set before the work starts, so a show event arriving meanwhile doesn't repeat it. It also
    // lets changeEvent through: an activation before this point would query with fields not yet
    // filled.
    mostrada_ = true;
    vx::guarded([this] {
        Ler_Propriedades();
        // Opened once and not read again on later activations, unlike the movements.
        Abrir_Tabela(cdsCE_Localizacao, QStringLiteral("SCE"), QStringLiteral("dspCE_Localizacao"),
                     QStringLiteral("Select *  From CE_Localizacao Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
        dblkpLocalizacao->setListSource(&dsCE_Localizacao);
        dblkpLocalizacao->setLookupField(QStringLiteral("ID_Localizacao"));
        dblkpLocalizacao->setLookupDisplay(QStringLiteral("Descricao_Localizacao"));
    });
}

void TfrmCE_Movimento::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Qt sends ActivationChange both when the window gains and when it loses the activation;
    // isActiveWindow keeps the first case, so leaving the window doesn't query.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && mostrada_)
        vx::guarded([this] { FormActivate(); });
}

void TfrmCE_Movimento::FormActivate()
{
    // Must come first: the columns below depend on whether the dataset has rows, and in the
    // tracking view loading also sets the grid font from which the column widths are measured.
    Carregar_Movimentos();
    // The write-off by requisition is offered only on a product's movements.
    const bool requisicao =
        Visao_Atual() == Visao::Produto && frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Baixa_por_Requisicao, false);
    // This method runs on every activation, so the action is taken off first and put back only if
    // it still applies.
    dbgrMovimento->removeAction(InserirMovtodeBaixaporRequisicao1);
    if (requisicao)
        dbgrMovimento->addAction(InserirMovtodeBaixaporRequisicao1);
    // ActionsContextMenu makes Qt build the menu from the actions added to the grid, so the policy
    // and the action have to change together.
    dbgrMovimento->setContextMenuPolicy(requisicao ? Qt::ActionsContextMenu : Qt::NoContextMenu);
    // Unit values show only when there are rows and the user has the permission; with an empty
    // dataset the permission isn't even asked for.
    Montar_Colunas(!cdsCE_Movimento.isEmpty() && frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Ver_Valores_Unitarios, false),
                   requisicao);
}

// ---- The view ----

TfrmCE_Movimento::Visao TfrmCE_Movimento::Visao_Atual() const
{
    // The order of the tests is the rule. Without lot and length it is the product view even if
    // tracking was asked for. Tracking then wins over length: lot 123 with length 6000 and
    // Rastreamento_Solicitado set is tracked as a whole lot, not by that length. A length other
    // than 0 without tracking gives the length view.
    if (ID_Lote == 0 && Lote_Comprimento == 0)
        return Visao::Produto;
    if (Rastreamento_Solicitado)
        return Visao::Rastreamento;
    if (Lote_Comprimento != 0)
        return Visao::Comprimento;
    return Visao::Lote;
}

// Builds the select of the current view. Each variant reads its own movement table under the alias
// M, which the shared joins rely on, and renames its columns to one common set. A column added for
// the grid or the header has to be added to all three selects, with an empty value where the view
// has none, as is done with Historico_Movto_Produto.
QString TfrmCE_Movimento::Sentenca_Movimentos() const
{
    const QString empresa = vx::sqlNumber(ID_Empresa);
    const QString almoxarifado = vx::sqlNumber(ID_Almoxarifado);
    const QString terceiro = vx::sqlNumber(ID_Terceiro);
    const QString serie = vx::sqlText(Serie_Lote.trimmed());
    const QString lote = vx::sqlNumber(ID_Lote);
    const QString comuns = QStringLiteral("Select B.Nome_Almoxarifado, C.Razao_Social, D.Descricao_Resu_Tipo_Movto As Tipo_Movto, ");
    const QString juncoes = QStringLiteral(
        "  Inner Join CE_Tipo_Movimento D On D.ID_Tipo_Movimento = M.ID_Tipo_Movimento"
        "  Inner Join PG_Almoxarifado B On B.ID_Almoxarifado = M.ID_Almoxarifado"
        "  Inner Join PG_Terceiro C On C.ID_Terceiro = M.ID_Terceiro");

    switch (Visao_Atual()) {
    case Visao::Produto:
        // The final arg call belongs to the last literal alone, since a member call binds tighter
        // than +. A placeholder written in one of the earlier pieces would reach the server
        // unfilled. The balance and the requisition's entity are joined with Left Join, so a
        // movement lacking either still appears, with nulls in those columns.
        return comuns
               + Numero_Documento(QStringLiteral("M.Serie_Doc_Movto_Produto"), QStringLiteral("M.Numero_Doc_Movto_Produto"))
               + QStringLiteral(" As Numero_Doc, M.Data_Movimento_Produto As Data_Movimento, M.Qtde_Movimento_Produto As Qtde_Movimento,"
                                " P.Codigo_Unidade, ")
               + Quociente(QStringLiteral("M.Valor_Movimento_Produto"), QStringLiteral("M.Qtde_Movimento_Produto"))
               + QStringLiteral(" As Valor_Atual, M.Valor_Movimento_Produto As Valor_Movimento, P.Descricao_Produto As Descricao,"
                                " S.Saldo_Atual_Produto As Saldo_Atual, ")
               + Quociente(QStringLiteral("S.Valor_Atual_Produto"), QStringLiteral("S.Saldo_Atual_Produto"))
               + QStringLiteral(" As Valor, S.ID_Localizacao, M.ID_Tipo_Documento, M.Numero_Doc_Movto_Produto As Num_Doc_Movto,"
                                " M.Historico_Movto_Produto, E.Descricao_Entidade"
                                "  From CE_Movimento_Produto M")
               + juncoes
               + QStringLiteral("  Inner Join CE_Produto P On P.ID_Produto = M.ID_Produto"
                                "  Left Join CE_Produto_Saldo S On S.ID_Empresa = M.ID_Empresa And S.ID_Almoxarifado = M.ID_Almoxarifado"
                                " And S.ID_Terceiro = M.ID_Terceiro And S.ID_Produto = M.ID_Produto"
                                "  Left Join CA_Entidade E On E.ID_Entidade = M.ID_Resp_Req_Consumo"
                                "  Where M.ID_Empresa = %1 And M.ID_Almoxarifado = %2 And M.ID_Terceiro = %3 And M.ID_Produto = %4"
                                "  Order By B.Nome_Almoxarifado, C.Razao_Social, M.Data_Movimento_Produto")
                     .arg(empresa, almoxarifado, terceiro, vx::sqlNumber(ID_Produto));
    case Visao::Comprimento:
        // The length balance in S supplies the quantity, value and unit, and the location comes
        // from the lot balance of the same warehouse and owner. Min makes that subquery return a
        // single value, as SQL requires here, even if several balance rows match. The unit is null
        // when the length has no balance row.
        return comuns
               + Numero_Documento(QStringLiteral("M.Serie_Doc_Lote_Compr"), QStringLiteral("M.Numero_Doc_Lote_Compr"))
               + QStringLiteral(" As Numero_Doc, M.Data_Movimento_Lote_Compr As Data_Movimento,"
                                " M.Qtde_Movimento_Lote_Compr As Qtde_Movimento, S.Cod_Unid_Lote_Compr As Codigo_Unidade, ")
               + Quociente(QStringLiteral("M.Valor_Movimento_Lote_Compr"), QStringLiteral("M.Qtde_Movimento_Lote_Compr"))
               + QStringLiteral(" As Valor_Atual, M.Valor_Movimento_Lote_Compr As Valor_Movimento, ")
               + Descricao_do_Lote() + QStringLiteral(" As Descricao, S.Saldo_Atual_Lote_Compr As Saldo_Atual, ")
               + Quociente(QStringLiteral("S.Valor_Atual_Lote_Compr"), QStringLiteral("S.Saldo_Atual_Lote_Compr"))
               + QStringLiteral(" As Valor, (Select Min(X.ID_Localizacao) From CE_Lote_Saldo X Where X.ID_Empresa = M.ID_Empresa"
                                " And X.Serie_Lote = M.Serie_Lote And X.ID_Lote = M.ID_Lote And X.ID_Almoxarifado = M.ID_Almoxarifado"
                                " And X.ID_Terceiro = M.ID_Terceiro) As ID_Localizacao,"
                                " M.ID_Tipo_Documento, M.Numero_Doc_Lote_Compr As Num_Doc_Movto,"
                                " '' As Historico_Movto_Produto, '' As Descricao_Entidade"
                                "  From CE_Movimento_Lote_Compr M")
               + juncoes
               + QStringLiteral("  Inner Join CE_Lote L On L.ID_Empresa = M.ID_Empresa And L.Serie_Lote = M.Serie_Lote And L.ID_Lote = M.ID_Lote"
                                "  Left Join CE_Lote_Comprimento S On S.ID_Empresa = M.ID_Empresa And S.Serie_Lote = M.Serie_Lote"
                                " And S.ID_Lote = M.ID_Lote And S.ID_Almoxarifado = M.ID_Almoxarifado And S.ID_Terceiro = M.ID_Terceiro"
                                " And S.Lote_Comprimento = M.Lote_Comprimento"
                                "  Where M.ID_Empresa = %1 And M.ID_Almoxarifado = %2 And M.ID_Terceiro = %3"
                                " And M.Serie_Lote = %4 And M.ID_Lote = %5 And M.Lote_Comprimento = %6"
                                "  Order By B.Nome_Almoxarifado, C.Razao_Social, M.Data_Movimento_Lote_Compr")
                     .arg(empresa, almoxarifado, terceiro, serie, lote, vx::sqlNumber(Lote_Comprimento));
    case Visao::Rastreamento:
    case Visao::Lote:
        break;
    }
    // Tracking reads the lot in every warehouse and owner.
    const QString lugar = Visao_Atual() == Visao::Lote
                              ? QStringLiteral(" And M.ID_Almoxarifado = %1 And M.ID_Terceiro = %2").arg(almoxarifado, terceiro)
                              : QString();
    // Serves both the lot and the tracking view. A lot is identified by company, series and number
    // together, so the joins to CE_Lote and CE_Lote_Saldo compare all three. The balance is also
    // matched on warehouse and owner, so in tracking each movement carries the balance of its own
    // place.
    return comuns
           + Numero_Documento(QStringLiteral("M.Serie_Doc_Movto_Lote"), QStringLiteral("M.Num_Doc_Movto_Lote"))
           + QStringLiteral(" As Numero_Doc, M.Data_Movto_Lote As Data_Movimento, M.Qtde_Movto_Lote As Qtde_Movimento,"
                            " P.Codigo_Unidade, ")
           + Quociente(QStringLiteral("M.Valor_Movto_Lote"), QStringLiteral("M.Qtde_Movto_Lote"))
           + QStringLiteral(" As Valor_Atual, M.Valor_Movto_Lote As Valor_Movimento, ")
           + Descricao_do_Lote() + QStringLiteral(" As Descricao, S.Saldo_Atual_Lote As Saldo_Atual, ")
           + Quociente(QStringLiteral("S.Valor_Atual_Lote"), QStringLiteral("S.Saldo_Atual_Lote"))
           + QStringLiteral(" As Valor, S.ID_Localizacao, M.ID_Tipo_Documento, M.Num_Doc_Movto_Lote As Num_Doc_Movto,"
                            " '' As Historico_Movto_Produto, '' As Descricao_Entidade"
                            "  From CE_Movimento_Lote M")
           + juncoes
           + QStringLiteral("  Inner Join CE_Lote L On L.ID_Empresa = M.ID_Empresa And L.Serie_Lote = M.Serie_Lote And L.ID_Lote = M.ID_Lote"
                            "  Inner Join CE_Produto P On P.ID_Produto = L.ID_Produto"
                            "  Left Join CE_Lote_Saldo S On S.ID_Empresa = M.ID_Empresa And S.Serie_Lote = M.Serie_Lote"
                            " And S.ID_Lote = M.ID_Lote And S.ID_Almoxarifado = M.ID_Almoxarifado And S.ID_Terceiro = M.ID_Terceiro")
           + QStringLiteral("  Where M.ID_Empresa = %1 And M.Serie_Lote = %2 And M.ID_Lote = %3%4"
                            "  Order By B.Nome_Almoxarifado, C.Razao_Social, M.Data_Movto_Lote")
                 .arg(empresa, serie, lote, lugar);
}

// ---- Loading ----

void TfrmCE_Movimento::Carregar_Movimentos()
{
    const Visao visao = Visao_Atual();
    // The company's own material: the third party with the company's CNPJ.
    const QString proprio = Select_Generico_Valor_SCE(
        QStringLiteral("Select A.ID_Terceiro  From PG_Terceiro A, PG_Empresa B  Where B.ID_Empresa = %1 and A.ID_Empresa = B.ID_Empresa"
                       " and LTrim(RTrim(A.CNPJ_CPF)) = LTrim(RTrim(B.CNPJ_Empresa))")
            .arg(vx::sqlNumber(ID_Empresa)));
    // With own third party 15, the owner is hidden for ID_Terceiro 15 and shown for 20. The test
    // for empty text is needed because toInt of an empty string is 0, which would match an
    // ID_Terceiro of 0 and hide the owner when no own third party was found.
    const bool terceiroVisivel = !(!proprio.isEmpty() && proprio.toInt() == ID_Terceiro) && visao != Visao::Rastreamento;
    lblTerceiro->setVisible(terceiroVisivel);
    edtTerceiro->setVisible(terceiroVisivel);
    lblAlmoxarifado->setVisible(visao != Visao::Rastreamento);
    edtAlmoxarifado->setVisible(visao != Visao::Rastreamento);
    // Depends on the lot number and not on the view, so a length without a lot number is still
    // captioned as a product.
    lblDescricao->setText(ID_Lote != 0 ? QStringLiteral("Lote") : QStringLiteral("Produto"));

    const bool comprimento = Lote_Comprimento != 0;
    lblComprimento->setVisible(comprimento);
    edtComprimento->setVisible(comprimento);
    lblMilimetros->setVisible(comprimento);
    if (comprimento)
        edtComprimento->setText(vx::floatToStr(Lote_Comprimento));

    // The dataset is closed before it gets the new select, and opening it then runs the query. The
    // current row is not kept: a filled list goes back to the first row.
    cdsCE_Movimento.close();
    cdsCE_Movimento.setCommandText(Sentenca_Movimentos());
    cdsCE_Movimento.open();
    // Tracking may span several warehouses and owners, so one balance in the header would stand
    // for only one of them.
    if (visao == Visao::Rastreamento) {
        for (QWidget *w : {static_cast<QWidget *>(lblSaldo_Atual), static_cast<QWidget *>(edtSaldo_Atual),
                           static_cast<QWidget *>(lblUnidade)})
            w->setVisible(false);
        Layout_Rastreamento();
    }

    const bool vazio = cdsCE_Movimento.isEmpty();
    dblkpLocalizacao->setVisible(!vazio);
    // The caption serves both location controls; its buddy follows the visible one, so that the
    // label points to a control on the screen.
    lblLocalizacao->setBuddy(vazio ? static_cast<QWidget *>(edtLocalizacao) : dblkpLocalizacao);
    edtLocalizacao->setVisible(vazio);
    // With no movements there is no row to fill the header from, so the lot's description and
    // location are looked up in their own tables. For a product, ID_Lote is 0 and the description
    // stays blank.
    if (vazio) {
        edtAlmoxarifado->clear();
        edtTerceiro->clear();
        lblUnidade->clear();
        edtSaldo_Atual->setText(vx::formatFloat(QStringLiteral("##,##0.000"), 0.0));
        const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
        const QString serie = vx::sqlText(Serie_Lote.trimmed());
        const QString lote = vx::sqlNumber(ID_Lote);
        edtDescricao->setText(ID_Lote == 0 ? QString()
                                           : Select_Generico_Valor_SCE(QStringLiteral("Select Descricao_Lote  From CE_Lote  Where ID_Empresa = %1"
                                                                                      " and Serie_Lote = %2 and ID_Lote = %3")
                                                                           .arg(empresa, serie, lote)));
        // A lot may have balances in several places. Top 1 with the Order By takes the one with
        // the lowest warehouse id, then the lowest owner id, so the result doesn't depend on the
        // order in which the server reads the rows.
        edtLocalizacao->setText(Select_Generico_Valor_SCE(
            QStringLiteral("Select Top 1 B.Descricao_Localizacao  From CE_Lote_Saldo A, CE_Localizacao B"
                           "  Where B.ID_Localizacao = A.ID_Localizacao and A.ID_Empresa = %1 and A.Serie_Lote = %2 and A.ID_Lote = %3"
                           "  Order By A.ID_Almoxarifado, A.ID_Terceiro")
                .arg(empresa, serie, lote)));
        pnlSaldos_Almoxarifados->setVisible(false);
        return;
    }

    // The header shows the first row in the select's order, by warehouse, owner and date.
    // Descriptions and balances repeat on each row of the same place, so any row would do outside
    // tracking.
    cdsCE_Movimento.first();
    const auto texto = [this](const char *campo) { return cdsCE_Movimento.fieldByName(QString::fromLatin1(campo))->asString(); };
    edtAlmoxarifado->setText(texto("Nome_Almoxarifado"));
    edtTerceiro->setText(texto("Razao_Social"));
    edtDescricao->setText(texto("Descricao"));
    edtSaldo_Atual->setText(vx::formatFloat(QStringLiteral("##,##0.000"), cdsCE_Movimento.fieldByName(QStringLiteral("Saldo_Atual"))->asDecimal()));
    lblUnidade->setText(texto("Codigo_Unidade"));
    Preencher_Saldos_Almoxarifados();
    // The panel holds balances of the whole lot, which would mislead beside the movements of a
    // single length.
    pnlSaldos_Almoxarifados->setVisible(!comprimento);
}

void TfrmCE_Movimento::Preencher_Saldos_Almoxarifados()
{
    // The query returns only warehouses that have a balance row, so without this reset the others
    // would keep the figures of the previous load.
    for (auto &[almoxarifado, rotulo] : lblSaldos_Almoxarifados)
        rotulo->setText(kSaldoZero);
    const QString sql = QStringLiteral("Select ID_Almoxarifado, Saldo_Atual_Lote  From CE_Lote_Saldo   Where ID_Empresa = ")
                        + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral(" and Serie_Lote = ")
                        + vx::sqlText(Serie_Lote.trimmed()) + QStringLiteral(" and ID_Lote = ") + vx::sqlNumber(ID_Lote);
    cdsCE_Almoxarifado_Saldo.close();
    cdsCE_Almoxarifado_Saldo.setCommandText(sql);
    cdsCE_Almoxarifado_Saldo.open();
    // Several rows of one warehouse (other owners): the last one read stays.
    for (cdsCE_Almoxarifado_Saldo.first(); !cdsCE_Almoxarifado_Saldo.eof(); cdsCE_Almoxarifado_Saldo.next()) {
        // A warehouse outside the panel, such as 7, is skipped. The lookup uses find because the
        // [] operator would add an entry with a null label, which the reset loop above would use
        // on the next load.
        const auto it = lblSaldos_Almoxarifados.find(int(cdsCE_Almoxarifado_Saldo.fieldByName(QStringLiteral("ID_Almoxarifado"))->asInteger()));
        if (it != lblSaldos_Almoxarifados.end())
            it->second->setText(vx::formatFloat(QStringLiteral("#,###,##0.000"),
                                                cdsCE_Almoxarifado_Saldo.fieldByName(QStringLiteral("Saldo_Atual_Lote"))->asDecimal()));
    }
}

// The wider layout of the tracking view: warehouse and owner go to the grid.
void TfrmCE_Movimento::Layout_Rastreamento()
{
    // Carregar_Movimentos runs again at each activation; without the flag the window would jump
    // back to this size and position after the user had moved it.
    if (layoutRastreamento_)
        return;
    layoutRastreamento_ = true;
    layout()->setSizeConstraint(QLayout::SetNoConstraint); // the fixed size of this layout wins over the controls'
    resize(720, 395);
    // Centres the window in the part of the screen free of taskbars. In a free area of 1920 by
    // 1040 starting at 0,0, the centre 959,519 less the window's own centre 359,197 gives the
    // position 600,322.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    dbgrMovimento->setFont(QFont(QStringLiteral("Times New Roman"), 8));
}

void TfrmCE_Movimento::Montar_Colunas(bool Unitario, bool Requisicao)
{
    const bool rastreamento = Visao_Atual() == Visao::Rastreamento;
    // Widths of the tracking layout, in characters of the grid's font.
    const int caractere = QFontMetrics(dbgrMovimento->font()).averageCharWidth();
    // With an average character of 5 pixels, 18 characters give 18 * 5 + 8 = 98 pixels. Outside
    // tracking the columns are given width 0.
    const auto largura = [&](int caracteres) { return rastreamento ? caracteres * caractere + 8 : 0; };
    std::vector<vx::DBGridColumn> colunas;
    // The designated initializers must keep the order in which vx::DBGridColumn declares its
    // members, or the code doesn't compile. Warehouse and owner are always in the list but visible
    // only in tracking, where the header no longer shows them.
    colunas.push_back({.fieldName = QStringLiteral("Nome_Almoxarifado"), .title = QStringLiteral("Almoxarifado"),
                       .width = largura(18), .visible = rastreamento});
    colunas.push_back({.fieldName = QStringLiteral("Razao_Social"), .title = QStringLiteral("Terceiro"), .width = largura(27),
                       .visible = rastreamento});
    colunas.push_back({.fieldName = QStringLiteral("Tipo_Movto"), .title = QStringLiteral("Tipo de Movimento"), .width = largura(15)});
    colunas.push_back({.fieldName = QStringLiteral("Numero_Doc"), .title = QStringLiteral("Documento"), .width = largura(8),
                       .alignment = Qt::AlignCenter});
    colunas.push_back({.fieldName = QStringLiteral("Data_Movimento"), .title = QStringLiteral("Data"), .width = largura(8),
                       .displayFormat = QStringLiteral("dd/mm/yyyy")});
    colunas.push_back({.fieldName = QStringLiteral("Qtde_Movimento"), .title = QStringLiteral("Quantidade"), .width = largura(8),
                       .displayFormat = QStringLiteral("##,##0.000")});
    colunas.push_back({.fieldName = QStringLiteral("Codigo_Unidade"), .title = QStringLiteral("Unid.")});
    colunas.push_back({.fieldName = QStringLiteral("Valor_Atual"), .title = QStringLiteral("Valor Unit."), .width = largura(12),
                       .visible = Unitario, .displayFormat = QStringLiteral("#,##0.00")});
    colunas.push_back({.fieldName = QStringLiteral("Historico_Movto_Produto"), .title = QStringLiteral("Histórico Requisição"),
                       .visible = Requisicao});
    colunas.push_back({.fieldName = QStringLiteral("Descricao_Entidade"), .title = QStringLiteral("Entidade Resp. Requisição"),
                       .visible = Requisicao});
    // Replaces the whole set of columns, so a change of permission between activations shows up
    // without any column having to be removed one by one.
    dbgrMovimento->setColumns(std::move(colunas));
}

// ---- Actions ----

void TfrmCE_Movimento::Abrir_Documento_de_Origem()
{
    if (!cdsCE_Movimento.isEmpty() && frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false)) {
        // The row's values are copied before any window opens: when this window becomes active
        // again it reloads the movements and the current row changes. The property setters below
        // capture these locals by reference, so they must run before this method returns.
        const int tipo = int(cdsCE_Movimento.fieldByName(QStringLiteral("ID_Tipo_Documento"))->asInteger());
        const qint64 documento = cdsCE_Movimento.fieldByName(QStringLiteral("Num_Doc_Movto"))->asInteger();
        const QDate data = cdsCE_Movimento.fieldByName(QStringLiteral("Data_Movimento"))->asDate();
        auto &registro = vx::WindowRegistry::instance();
        switch (tipo) {
        case 1: {
            // The select gives the series only as part of the text in Numero_Doc, so the invoice's
            // series is obtained from the company and the movement's date.
            const int serie = Retornar_Serie_Vigente_na_Data(frmMain->Empresa_Atual, data);
            registro.open(QStringLiteral("TfrmFA_Nota_Fiscal"), this, [&](QWidget &w) {
                w.setProperty("ID_Empresa", frmMain->Empresa_Atual);
                w.setProperty("ID_Serie", serie);
                w.setProperty("ID_Nota_Fiscal", documento);
            });
            break;
        }
        case 2:
            // The receipt opens only if the current entity has menu 126 among its own. Count(*)
            // returns one row even when nothing matches, and an empty answer would convert to 0 as
            // well, so both keep the window closed.
            if (Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CA_Modulo_Menu_Entidade  Where ID_Menu = 126 and ID_Entidade = ")
                                          + vx::sqlNumber(frmMain->Entidade_Atual))
                    .toInt()
                > 0)
                registro.open(QStringLiteral("TfrmCO_Recebimento"), this,
                              [&](QWidget &w) { w.setProperty("ID_Numero_AR_a_Retornar", documento); });
            break;
        case 3:
            registro.open(QStringLiteral("TfrmPR_Ordem_Producao"), this,
                          [&](QWidget &w) { w.setProperty("ID_OP_a_Retornar", documento); });
            break;
        case 4:
            registro.open(QStringLiteral("TfrmPR_Ordem_Separacao"), this, [&](QWidget &w) {
                w.setProperty("ID_OS_a_Retornar", documento);
                w.setProperty("Nao_Mostrar_Item_Ordem_Separacao", true);
            });
            break;
        case 7:
            registro.open(QStringLiteral("TfrmVD_Pedido_Venda"), this,
                          [&](QWidget &w) { w.setProperty("ID_Pedido_Venda_Inicial", documento); });
            break;
        // Other document types have no window to open here; the double click then just reloads the
        // list.
        default:
            break;
        }
    }
    // Runs in every case, also without rows or permission, so that changes made in the document
    // show in the list and header. The columns are left as FormActivate set them.
    Carregar_Movimentos();
}

void TfrmCE_Movimento::InserirMovtodeBaixaporRequisicao1Click()
{
    // Repeats the condition under which FormActivate offers the action, since in the other views
    // ID_Produto need not have been given by the opener.
    if (Visao_Atual() != Visao::Produto)
        return;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmInserir_Movto_Materiais_Improdutivos"), this, [this](QWidget &w) {
        w.setProperty("ID_Produto", ID_Produto);
        w.setProperty("ID_Almoxarifado", ID_Almoxarifado);
        w.setProperty("ID_Terceiro", ID_Terceiro);
    });
    // Reads the list again so that the header balance and the grid take in a movement just
    // inserted.
    Carregar_Movimentos();
}

// Registers the class under the name by which other windows ask vx::WindowRegistry for it. It must
// be called before the first such request, and the text must match the one they use.
void registerWindows_UfrmCE_Movimento()
{
    vx::registerWindow<TfrmCE_Movimento>(QStringLiteral("TfrmCE_Movimento"));
}
