/*
 * Implements two read-only windows, one over a financial movement and its items, the other over a
 * single item with its titles, funding requests and details. Both build their top part with
 * TCabecalho_Movimento and read it with the same column and join texts, whose order Preencher
 * relies on. Control runs downwards by double click: an item opens the second window, whose rows
 * open the title or request window. Keys travel as window properties set on opening and taken in
 * FormShow, ahead of the queries.
 */
#include "client/finance/UfrmConsulta_Movimento_Financeiro.h"

#include "client/finance/UrptFI_Movimento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

using FT = vx::FieldType;

// The header of the movement as both consults read it: creation date, creator, remark, status,
// integrated ("Sim"/"Não") and type.
QString Colunas_Cabecalho()
{
    // The order of these columns is a contract: Preencher takes them by position, 0 for the date
    // up to 5 for the type. The text needs the aliases M, U, S and T, of which Juncoes_Cabecalho
    // supplies all but M. A null integration mark comes out as 'Não', since only 'S' matches the
    // Case.
    return QStringLiteral("M.Data_Inclusao, U.Descricao_Entidade, M.Observacao, S.Descr_Status_Movimento,"
                          " Case When M.Integrado_para_Contabilidade = 'S' Then 'Sim' Else 'Não' End as Integrado_para_Contabilidade,"
                          " T.Descr_Tipo_Movimento");
}

QString Juncoes_Cabecalho()
{
    // These are inner joins, so a movement whose type, status or creator has no matching row gives
    // no result. The calling query must already have FI_Movimento as M.
    return QStringLiteral(" Inner Join FI_Tipo_Movimento T On T.ID_Tipo_Movimento = M.ID_Tipo_Movimento"
                          " Inner Join FI_Status_Movimento S On S.ID_Status_Movimento = M.ID_Status_Movimento"
                          " Inner Join CA_Entidade U On U.ID_Entidade = M.ID_Resp_Inclusao");
}

vx::DBGrid *grade(vx::FormBuilder &form, const QString &nome, const QString &titulo, vx::DataSource &origem)
{
    // The label's name drops the three-letter prefix of the grid's name: "DBGTitulos" gives
    // "lbTitulos". A grid name passed here therefore needs such a prefix.
    form.label(QStringLiteral("lb") + nome.mid(3), titulo);
    vx::DBGrid *g = form.add(nome, new vx::DBGrid(&origem), titulo);
    g->setReadOnly(true);
    return g;
}

void valores(vx::ClientDataSet &ds, std::initializer_list<const char *> campos)
{
    // The fields must have been declared before, because they are looked up by name here.
    for (const char *campo : campos)
        ds.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(QStringLiteral("0.00"));
}

} // namespace

// Tries the ISO form first, then the format of the generic select, and finally falls back to the
// text as received, so an unreadable date is still visible. Blank input gives an empty text.
QString TCabecalho_Movimento::Data_Exibida(const QString &Valor)
{
    const QString texto = Valor.trimmed();
    if (texto.isEmpty())
        return {};
    // The generic row select answers "dd/mm/yyyy hh:nn:ss"; a database that hands back its own
    // text ("yyyy-mm-dd hh:mm:ss.zzz") is shown the same way rather than raw.
    QDateTime data = QDateTime::fromString(QString(texto).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODateWithMs);
    // "2024-05-10 14:30:00.000" became ISO when its blank was replaced by "T" and is valid by now.
    // "10/05/2024 14:30:00" is not ISO, so it goes on to replyDateTime with its original blank.
    if (!data.isValid()) {
        try {
            // An answer without a value becomes an invalid QDateTime, which the last line turns
            // back into the raw text.
            data = vx::replyDateTime(texto).value_or(QDateTime());
        } catch (const std::exception &) {
            // A parser error is swallowed on purpose here: one odd date must not keep the rest of
            // the header from being filled.
            return texto;
        }
    }
    return data.isValid() ? vx::dateTimeToStr(data) : texto;
}

// Creates the editors that Preencher writes to, so it has to run first. Both windows call it
// before adding their grids, which places the header ahead of them in the form.
void TCabecalho_Movimento::Criar(vx::FormBuilder &Form)
{
    auto l1 = Form.row();
    const auto leitura = [](QLineEdit *e) {
        e->setReadOnly(true);
        return e;
    };
    edtMovimento = leitura(l1.field<QLineEdit>(QStringLiteral("Movimento: "), QStringLiteral("edtMovimento")));
    edtTipo_Movimento = leitura(l1.field<QLineEdit>(QStringLiteral("Tipo Movimento: "), QStringLiteral("edtTipo_Movimento")));
    edtResp_Inclusao = leitura(l1.field<QLineEdit>(QStringLiteral("Resp. Inclusão: "), QStringLiteral("edtResp_Inclusao")));
    auto l2 = Form.row();
    edtStatus_Movimento = leitura(l2.field<QLineEdit>(QStringLiteral("Status Movimento: "), QStringLiteral("edtStatus_Movimento")));
    edtIntegrado = leitura(l2.field<QLineEdit>(QStringLiteral("Integrado Contabilidade: "), QStringLiteral("edtIntegrado")));
    edtData_Inclusao = leitura(l2.field<QLineEdit>(QStringLiteral("Data Inclusão: "), QStringLiteral("edtData_Inclusao")));
    memoObservacao = Form.field<QPlainTextEdit>(QStringLiteral("Observação: "), QStringLiteral("memoObservacao"));
    memoObservacao->setReadOnly(true);
    memoObservacao->setMaximumHeight(60);
}

// Valores follows the order of Colunas_Cabecalho. Each editor is written on every call, so a short
// or empty list blanks the missing ones instead of leaving the previous movement's text.
void TCabecalho_Movimento::Preencher(int ID_Movimento, const QStringList &Valores)
{
    edtMovimento->setText(QString::number(ID_Movimento));
    // Positions past the end read as empty, which is what lets a caller pass an empty list when no
    // row was found.
    const auto valor = [&](int i) { return i < Valores.size() ? Valores.at(i).trimmed() : QString(); };
    edtData_Inclusao->setText(Data_Exibida(valor(0)));
    edtResp_Inclusao->setText(valor(1));
    memoObservacao->setPlainText(valor(2));
    edtStatus_Movimento->setText(valor(3));
    edtIntegrado->setText(valor(4));
    edtTipo_Movimento->setText(valor(5));
}

// ---- The movement consult

TfrmConsulta_Movimento_Financeiro::TfrmConsulta_Movimento_Financeiro(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmConsulta_Movimento_Financeiro"));
    setWindowTitle(QStringLiteral("Consulta de Movimento"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 520);
    cdsFI_Movimento_Item.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento_Item"));
    // The query repeats the movement's header on every item row. Those columns are declared
    // hidden, so the grid shows just the item's own data while FormShow can still read the header
    // from the first row.
    vx::declareFields(cdsFI_Movimento_Item,
                      {{"ID_Movimento_Item", "Item", FT::Integer}, {"Nome_Fantasia_Empresa", "Empresa", FT::String, 60},
                       {"Descr_Conta_Grupo", "Grupo", FT::String, 50}, {"Descr_Conta", "Conta", FT::String, 50},
                       {"Descr_Tipo_Movimento_Item", "Tipo Movto.", FT::String, 50}, {"Descr_Resu_Tipo_Movimento_Item", "Tipo", FT::String, 50},
                       {"Valor", "Valor", FT::BCD}, {"Data_Inclusao", "Data_Inclusao", FT::DateTime, 0, vx::Hidden},
                       {"Descricao_Entidade", "Descricao_Entidade", FT::String, 60, vx::Hidden},
                       {"Observacao", "Observacao", FT::String, 100, vx::Hidden},
                       {"Descr_Status_Movimento", "Descr_Status_Movimento", FT::String, 50, vx::Hidden},
                       {"Descr_Tipo_Movimento", "Descr_Tipo_Movimento", FT::String, 50, vx::Hidden},
                       {"Integrado_para_Contabilidade", "Integrado_para_Contabilidade", FT::String, 3, vx::Hidden}});
    valores(cdsFI_Movimento_Item, {"Valor"});
    dsFI_Movimento_Item.setDataSet(&cdsFI_Movimento_Item);
    dsFI_Movimento_Item.setAutoEdit(false);
    vx::FormBuilder form(this);
    Cabecalho.Criar(form);
    DBGItens = grade(form, QStringLiteral("DBGItens"), QStringLiteral("Itens do Movimento"), dsFI_Movimento_Item);
    DBGItens->onDoubleClick = [this] { DBGItensDblClick(); };
    auto acoes = form.row();
    acoes.stretch();
    btnImprimir = acoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
}

void TfrmConsulta_Movimento_Financeiro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // There is no loaded-once flag here: each show made by the program runs FormShow and reads the
    // data again, while a restore by the window system does not.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmConsulta_Movimento_Financeiro::FormShow()
{
    vx::takeProperty(this, "ID_Movimento", ID_Movimento);
    // Without a movement number nothing is read: the dataset isn't opened and the header isn't
    // filled.
    if (ID_Movimento <= 0)
        return;
    // Valor is signed: a credit above zero is shown as it is, otherwise the debit is negated.
    // Credit 0 with debit 50 gives -50, and two nulls give 0. The account is joined on company and
    // account number together.
    Reabrir_Tabela(cdsFI_Movimento_Item,
                   QStringLiteral("Select A.ID_Movimento_Item, E.Nome_Fantasia_Empresa, G.Descr_Conta_Grupo, C.Descr_Conta, K.Descr_Tipo_Movimento_Item,"
                                  " K.Descr_Resu_Tipo_Movimento_Item,"
                                  " Case When IsNull(A.Valor_Credito, 0) > 0 Then A.Valor_Credito Else -IsNull(A.Valor_Debito, 0) End as Valor, ")
                       + Colunas_Cabecalho()
                       + QStringLiteral("  From FI_Movimento_Item A"
                                        " Inner Join FI_Movimento M On M.ID_Movimento = A.ID_Movimento")
                       + Juncoes_Cabecalho()
                       + QStringLiteral(" Inner Join FI_Tipo_Movimento_Item K On K.ID_Tipo_Movimento_Item = A.ID_Tipo_Movimento_Item"
                                        " Inner Join FI_Conta C On C.ID_Empresa = A.ID_Empresa and C.ID_Conta = A.ID_Conta"
                                        " Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = C.ID_Conta_Grupo"
                                        " Inner Join PG_Empresa E On E.ID_Empresa = C.ID_Empresa"
                                        " Where A.ID_Movimento = ")
                       + vx::sqlNumber(ID_Movimento) + QStringLiteral(" Order By A.ID_Movimento_Item"));
    QStringList cabecalho;
    // Without item rows there is no first row to take the header from; the list stays empty and
    // the header shows the movement number alone.
    if (!cdsFI_Movimento_Item.isEmpty()) {
        cdsFI_Movimento_Item.first();
        // Same order as Colunas_Cabecalho, because Preencher goes by position. A column added
        // there must be added here and in the declared fields too.
        for (const char *campo : {"Data_Inclusao", "Descricao_Entidade", "Observacao", "Descr_Status_Movimento", "Integrado_para_Contabilidade",
                                  "Descr_Tipo_Movimento"})
            cabecalho << cdsFI_Movimento_Item.fieldByName(QString::fromLatin1(campo))->displayText();
    }
    Cabecalho.Preencher(ID_Movimento, cabecalho);
}

void TfrmConsulta_Movimento_Financeiro::DBGItensDblClick()
{
    // A double click can arrive while the dataset is still closed, as when no movement number was
    // given, or holds no rows; there is then no current item to open.
    if (!cdsFI_Movimento_Item.active() || cdsFI_Movimento_Item.isEmpty())
        return;
    // Copied to locals so that the lambda captures plain values instead of reaching the members
    // through this.
    const int movimento = ID_Movimento;
    const int linha = int(cdsFI_Movimento_Item.fieldByName(QStringLiteral("ID_Movimento_Item"))->asInteger());
    // The target window takes both properties under these exact names in its FormShow, and does
    // nothing if either is missing or not positive.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe"), this, [=](QWidget &w) {
        w.setProperty("ID_Movimento", movimento);
        w.setProperty("ID_Movimento_Item", linha);
    });
}

void TfrmConsulta_Movimento_Financeiro::btnImprimirClick()
{
    Imprimir_Movimento_com_Linhas(this, ID_Movimento);
}

// ---- The line consult

TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe::TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe"));
    setWindowTitle(QStringLiteral("Itens do Movimento"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 620);
    cdsFI_Movimento_Item_Titulo.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento_Item_Titulo"));
    // ID_Titulo is hidden from the grid but must stay in the query, as the double click uses it to
    // open the title.
    vx::declareFields(cdsFI_Movimento_Item_Titulo,
                      {{"ID_Titulo", "ID_Titulo", FT::Integer, 0, vx::Hidden}, {"Nome_Fantasia_Empresa", "Empresa", FT::String, 60},
                       {"Numero_Titulo", "Título", FT::String, 12}, {"Nome_Fantasia", "Terceiro", FT::String, 20},
                       {"Data_Emissao", "Emissão", FT::Date}, {"Data_Vencimento", "Vencimento", FT::Date}, {"Valor_Pago", "Valor Pago", FT::BCD}});
    cdsFI_Movimento_Item_SV.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Solicitacao_Verba"));
    // ID_Empresa is likewise kept hidden for the double click, which needs it along with the
    // request number.
    vx::declareFields(cdsFI_Movimento_Item_SV,
                      {{"Nome_Fantasia_Empresa", "Empresa", FT::String, 60}, {"ID_Empresa", "ID_Empresa", FT::Integer, 0, vx::Hidden},
                       {"ID_Solicitacao_Verba", "Solic. de Verba", FT::Integer}, {"Descr_Geral_SV", "Descrição Geral da SV", FT::String, 50},
                       {"SV_Valor_Pago", "Valor Pago", FT::BCD}});
    cdsFI_Movimento_Item_Detalhe.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento_Item_Detalhe"));
    vx::declareFields(cdsFI_Movimento_Item_Detalhe, {{"ID_Detalhe", "Nº Detalhe", FT::Integer}, {"Historico", "Histórico", FT::String, 200},
                                                     {"Descricao_CC", "Centro de Custo", FT::String, 60}, {"Valor", "Valor", FT::BCD}});
    valores(cdsFI_Movimento_Item_Titulo, {"Valor_Pago"});
    valores(cdsFI_Movimento_Item_SV, {"SV_Valor_Pago"});
    valores(cdsFI_Movimento_Item_Detalhe, {"Valor"});
    // The time part is left out, unlike the header's creation date.
    for (const char *data : {"Data_Emissao", "Data_Vencimento"})
        cdsFI_Movimento_Item_Titulo.fieldByName(QString::fromLatin1(data))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    dsTitulos.setDataSet(&cdsFI_Movimento_Item_Titulo);
    dsSolicitacoes.setDataSet(&cdsFI_Movimento_Item_SV);
    dsDetalhes.setDataSet(&cdsFI_Movimento_Item_Detalhe);
    for (vx::DataSource *ds : {&dsTitulos, &dsSolicitacoes, &dsDetalhes})
        ds->setAutoEdit(false);
    vx::FormBuilder form(this);
    Cabecalho.Criar(form);
    DBGTitulos = grade(form, QStringLiteral("DBGTitulos"), QStringLiteral("Títulos"), dsTitulos);
    DBGTitulos->onDoubleClick = [this] { DBGTitulosDblClick(); };
    DBGSolicitacoes = grade(form, QStringLiteral("DBGSolicitacoes"), QStringLiteral("Solicitações de Verba"), dsSolicitacoes);
    DBGSolicitacoes->onDoubleClick = [this] { DBGSolicitacoesDblClick(); };
    DBGDetalhes = grade(form, QStringLiteral("DBGDetalhes"), QStringLiteral("Detalhes do Movimento"), dsDetalhes);
}

void TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe::FormShow()
{
    vx::takeProperty(this, "ID_Movimento", ID_Movimento);
    vx::takeProperty(this, "ID_Movimento_Item", ID_Movimento_Item);
    // An item is identified by both numbers, and all three queries filter on the pair, so one
    // without the other reads nothing.
    if (ID_Movimento <= 0 || ID_Movimento_Item <= 0)
        return;
    const QString movimento = vx::sqlNumber(ID_Movimento), linha = vx::sqlNumber(ID_Movimento_Item);
    // The title number is joined to its instalment padded to three digits: title 1234 with
    // instalment 2 shows "1234/002". The paid value adds four amounts as stored, with nulls as 0,
    // so 100, 5, null and -10 give 95.
    Reabrir_Tabela(cdsFI_Movimento_Item_Titulo,
                   QStringLiteral("Select X.ID_Titulo, E.Nome_Fantasia_Empresa,"
                                  " T.FI_Numero_Titulo + '/' + Right('000' + RTrim(T.FI_Parcela_Titulo), 3) as Numero_Titulo, P.Nome_Fantasia,"
                                  " T.Data_Emissao, T.Data_Vencimento, IsNull(X.Titulo_Valor_Pago, 0) + IsNull(X.Juros_Valor_Pago, 0)"
                                  " + IsNull(X.Multa_Valor_Pago, 0) + IsNull(X.Abatimento_Valor, 0) as Valor_Pago"
                                  "  From FI_Movimento_Item_Titulo X"
                                  " Inner Join FI_Titulo T On T.ID_Titulo = X.ID_Titulo"
                                  " Inner Join PG_Empresa E On E.ID_Empresa = T.ID_Empresa"
                                  " Inner Join PG_Terceiro P On P.ID_Terceiro = T.ID_Terceiro"
                                  " Where X.ID_Movimento = %1 and X.ID_Movimento_Item = %2 Order By T.FI_Numero_Titulo, T.FI_Parcela_Titulo")
                       .arg(movimento, linha));
    // The company shown and kept is that of the request itself, which is not taken from the
    // movement's item.
    Reabrir_Tabela(cdsFI_Movimento_Item_SV,
                   QStringLiteral("Select E.Nome_Fantasia_Empresa, S.ID_Empresa, V.ID_Solicitacao_Verba, S.Descr_Geral_SV, V.SV_Valor_Pago"
                                  "  From FI_Movimento_Item_SV V"
                                  " Inner Join FI_Solicitacao_Verba S On S.ID_Solicitacao_Verba = V.ID_Solicitacao_Verba"
                                  " Inner Join PG_Empresa E On E.ID_Empresa = S.ID_Empresa"
                                  " Where V.ID_Movimento = %1 and V.ID_Movimento_Item = %2 Order By V.ID_Solicitacao_Verba")
                       .arg(movimento, linha));
    // Unlike the item value of the movement window, this one carries no sign: a debit of 50 shows
    // as 50, and a row with neither amount above zero shows no value. The left join keeps details
    // that have no cost centre.
    Reabrir_Tabela(cdsFI_Movimento_Item_Detalhe,
                   QStringLiteral("Select D.ID_Detalhe, D.Historico, C.Descricao_CC,"
                                  " Case When D.Valor_do_Credito > 0 Then D.Valor_do_Credito When D.Valor_do_Debito > 0 Then D.Valor_do_Debito End as Valor"
                                  "  From FI_Movimento_Item_Detalhe D"
                                  "  Left Outer Join PG_Centro_Custo C On C.ID_Centro_Custo = D.ID_Centro_Custo"
                                  " Where D.ID_Movimento = %1 and D.ID_Movimento_Item = %2 Order By D.ID_Detalhe")
                       .arg(movimento, linha));
    // The header has its own query because any of the three grids may be empty, and a header taken
    // from their rows would then be lost. Its select list is Colunas_Cabecalho itself, so the
    // values already come in the order Preencher expects.
    Cabecalho.Preencher(ID_Movimento, Select_Generico_Linha_SFI(QStringLiteral("Select ") + Colunas_Cabecalho() + QStringLiteral("  From FI_Movimento M")
                                                                + Juncoes_Cabecalho() + QStringLiteral(" Where M.ID_Movimento = ") + movimento));
}

void TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe::DBGTitulosDblClick()
{
    if (!cdsFI_Movimento_Item_Titulo.active() || cdsFI_Movimento_Item_Titulo.isEmpty())
        return;
    // Taken from the grid's current row before the lambda is made, so the window opened gets the
    // title that was double-clicked.
    const qint64 titulo = cdsFI_Movimento_Item_Titulo.fieldByName(QStringLiteral("ID_Titulo"))->asInteger();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Titulo"), this, [=](QWidget &w) { w.setProperty("ID_Titulo", titulo); });
}

void TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe::DBGSolicitacoesDblClick()
{
    if (!cdsFI_Movimento_Item_SV.active() || cdsFI_Movimento_Item_SV.isEmpty())
        return;
    // Company and request number travel together, since the request window is given both to find
    // its record.
    const qint64 empresa = cdsFI_Movimento_Item_SV.fieldByName(QStringLiteral("ID_Empresa"))->asInteger();
    const qint64 solicitacao = cdsFI_Movimento_Item_SV.fieldByName(QStringLiteral("ID_Solicitacao_Verba"))->asInteger();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Solicitacao_Verba"), this, [=](QWidget &w) {
        w.setProperty("ID_Empresa_SV_Solicitada", empresa);
        w.setProperty("ID_Solicitacao_Verba_Solicitada", solicitacao);
    });
}

void registerWindows_UfrmConsulta_Movimento_Financeiro()
{
    // The second name must match the text DBGItensDblClick passes to the registry. The compiler
    // can't check that, so renaming a window means changing both places.
    vx::registerWindow<TfrmConsulta_Movimento_Financeiro>(QStringLiteral("TfrmConsulta_Movimento_Financeiro"));
    vx::registerWindow<TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe>(
        QStringLiteral("TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe"));
}
