/*
 * Serves five kinds of movement item with one dialog, creating a new title for each entry and
 * listing those already in the movement. FormShow takes the caller's properties, and the kind then
 * selects a row of a mode table that fixes the caption, the title species and the account groups.
 * Including runs in a set order: complete the numbers, test the refusals, send one XML command,
 * then reload the list and clear the inputs. Deleting gathers the selected rows into one command
 * and ends with the same reload. The IDs of the chosen third parties and cheque account live in
 * members, since their edits hold only descriptions.
 */
#include "client/finance/Ufrm_Movto_Financeiro_Titulos_Incluidos.h"

#include "client/finance/Lista_de_Codigos.h"
#include "client/finance/Movimento_Financeiro.h"
#include "client/finance/Numero_Titulo.h"
#include "client/finance/UfrmProcura_Conta_Arvore.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "domain/Titulos.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

namespace Kind = vx::domain::Tipo_Movimento_Item;
namespace Especie = vx::domain::Especie_Titulo;

// What one kind changes in the window. The table is read-only and is looked up by kind.
struct Modo_Inclusao {
    int kind;
    // Holds accented text, so it is read as UTF-8 when it becomes the caption.
    const char *titulo;
    // Used in four places that must agree: the default account, the filter of the list, the search
    // for an existing title and the command that creates the new one.
    int especie;
    // Pasted as it stands into the SQL "in (...)" of the group lookup, so it must remain a
    // comma-separated list of numbers: "1, 10" offers groups 1 and 10.
    const char *grupos;
};

// The kinds with a second group are the ones Conta_Escolhida accepts; a row given another group
// also needs that function changed, or its lookups stay disabled.
const Modo_Inclusao kModos_Inclusao[] = {
    {Kind::Inclusao_Aviso_Credito, "Inclusão de Avisos de Crédito", Especie::Aviso_de_Credito, "1, 11"},
    {Kind::Inclusao_Aviso_Debito, "Inclusão de Avisos de Débito", Especie::Aviso_de_Debito, "1, 10"},
    {Kind::Cheques_Recebidos, "Inclusão de Cheques à Receber", Especie::Cheque_a_Receber, "1, 10"},
    {Kind::Titulos_de_Terceiros, "Inclusão de Duplicatas de Terceiro à Receber", Especie::Duplicata_de_Terceiros, "1"},
    {Kind::Cheques_Emitidos, "Emissão de Cheques - Contas à Pagar", Especie::Cheque_Emitido, "1"},
};

// Linear search over the five rows. The pointer refers to the static table, so nobody frees it.
const Modo_Inclusao *Modo_do_Tipo(int Tipo)
{
    for (const Modo_Inclusao &m : kModos_Inclusao)
        if (m.kind == Tipo)
            return &m;
    // An unknown kind yields null; FormShow then keeps the constructor's caption, uses species 0
    // and offers group 1 only.
    return nullptr;
}

// The group preselected on opening, and the one for which Carregar_Contas filters by a single
// account instead of by group.
constexpr int kGrupo_Caixa_Inclusao = 1;

// Credit and debit notices are issued and fall due on the day they are entered: both dates are
// filled with today and their edits are locked.
bool Datas_Fixas(int Tipo)
{
    return Tipo == Kind::Inclusao_Aviso_Credito || Tipo == Kind::Inclusao_Aviso_Debito;
}

// Tells whether the user may change group and account. Third-party duplicates and issued cheques
// stay on the default account of their species in the cash group.
bool Conta_Escolhida(int Tipo)
{
    return Datas_Fixas(Tipo) || Tipo == Kind::Cheques_Recebidos;
}

QString Razao_Social_do_Terceiro(int ID_Terceiro)
{
    return Select_Generico_Valor_SFI(QStringLiteral("Select Razao_Social  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro)).trimmed();
}

} // namespace

// Closing the dialog takes the focus from the edits: their exits must not run on a window that is
// already half destroyed.
Tfrm_Movto_Financeiro_Titulos_Incluidos::~Tfrm_Movto_Financeiro_Titulos_Incluidos()
{
    QObject::disconnect(edtTitulo, nullptr, this, nullptr);
    QObject::disconnect(edtParcela, nullptr, this, nullptr);
}

Tfrm_Movto_Financeiro_Titulos_Incluidos::Tfrm_Movto_Financeiro_Titulos_Incluidos(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm_Movto_Financeiro_Titulos_Incluidos"));
    setWindowTitle(QStringLiteral("Inclusão de Avisos de Crédito"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(1000, 600);
    using FT = vx::FieldType;
    // Only binds the dataset to its connection and provider; the rows arrive when
    // Carregar_Lancamentos_do_Movimento opens it with its query.
    cdsLancamentos.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"));
    // The names must match the columns and aliases of the query in
    // Carregar_Lancamentos_do_Movimento. Hidden fields still do work: Titulo_Saldo feeds the
    // total, ID_Terceiro the rule for credit notices, and ID_Titulo with the two movement IDs the
    // deletion.
    vx::declareFields(cdsLancamentos,
                      {{"Nome_Fantasia_Empresa", "Empresa", FT::String, 60}, {"Nome_Fantasia", "Terceiro", FT::String, 20},
                       {"Nome_Fantasia_Cobranca", "Terceiro de Cobrança", FT::String, 20}, {"Numero_Titulo", "Título", FT::String, 11},
                       {"Titulo_Valor", "Valor", FT::BCD}, {"Serie_Documento", "Série", FT::String, 5},
                       {"Numero_Documento", "Nº Doc.", FT::Integer}, {"Data_Emissao", "Emissão", FT::Date},
                       {"Data_Vencimento", "Vencimento", FT::Date}, {"Observacao_Titulo", "Histórico", FT::String, 400},
                       {"Descr_Conta_Grupo", "Grupo", FT::String, 50}, {"Descr_Conta", "Conta", FT::String, 50},
                       {"Descr_Empresa_Conta_Debito", "Empresa Conta", FT::String, 60},
                       {"Descr_Conta_Grupo_Cheque", "Grupo Cheque", FT::String, 50},
                       {"Descr_Conta_Cheque", "Conta Cheque", FT::String, 50}, {"ID_Titulo", "ID_Titulo", FT::Integer, 0, vx::Hidden},
                       {"FI_Numero_Titulo", "FI_Numero_Titulo", FT::String, 15, vx::Hidden},
                       {"Titulo_Saldo", "Titulo_Saldo", FT::BCD, 0, vx::Hidden},
                       {"ID_Terceiro", "ID_Terceiro", FT::Integer, 0, vx::Hidden},
                       {"ID_Movimento", "ID_Movimento", FT::Integer, 0, vx::Hidden},
                       {"ID_Movimento_Item", "ID_Movimento_Item", FT::Integer, 0, vx::Hidden}});
    cdsLancamentos.fieldByName(QStringLiteral("Titulo_Valor"))->setDisplayFormat(QStringLiteral("#,###,##0.00"));
    for (const char *data : {"Data_Emissao", "Data_Vencimento"})
        cdsLancamentos.fieldByName(QString::fromLatin1(data))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    dsLancamentos.setDataSet(&cdsLancamentos);
    // Keeps the grid from putting the dataset into edit mode; rows change only through the
    // commands sent to the server.
    dsLancamentos.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto dados = form.group(QStringLiteral("gbLancamento"), QStringLiteral("Lançamento"));
    auto l1 = dados.row();
    dblkpEmpresa = Lista_de_Codigos(l1, QStringLiteral("Empresa"), QStringLiteral("dblkpEmpresa"), cdsEmpresa,
                                    QStringLiteral("ID_Empresa"), QStringLiteral("Nome_Fantasia_Empresa"));
    edtTerceiro = l1.field<QLineEdit>(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"));
    // Read-only because the text is just the name; the value that counts is ID_Terceiro, set by
    // the search button.
    edtTerceiro->setReadOnly(true);
    btnTerceiro = l1.button(QStringLiteral("btnTerceiro"), QStringLiteral("..."), [this] { btnTerceiroClick(); });
    dblkpGrupo_Conta = Lista_de_Codigos(l1, QStringLiteral("Grupo"), QStringLiteral("dblkpGrupo_Conta"), cdsGrupo_Conta,
                                        QStringLiteral("ID_Conta_Grupo"), QStringLiteral("Descr_Conta_Grupo"));
    dblkpConta = Lista_de_Codigos(l1, QStringLiteral("Conta Corrente"), QStringLiteral("dblkpConta"), cdsConta,
                                  QStringLiteral("ID_Conta"), QStringLiteral("Descr_Conta"));
    // The handlers are attached after all three lookups exist, since Carregar_Contas reads the
    // company and the group and refills the account list.
    dblkpEmpresa->onChange = [this] { Carregar_Contas(); };
    dblkpGrupo_Conta->onChange = [this] { Carregar_Contas(); };
    auto l2 = dados.row();
    edtTitulo = l2.field<QLineEdit>(QStringLiteral("Título"), QStringLiteral("edtTitulo"));
    edtParcela = l2.field<QLineEdit>(QStringLiteral("/ Parcela"), QStringLiteral("edtParcela"));
    // Checked once per edit: the message box itself takes the focus away again.
    QObject::connect(edtTitulo, &QLineEdit::editingFinished, this, [this] {
        // Typing sets the modified flag, while setText and clear reset it, so values written by
        // the program do not start the check.
        if (edtTitulo->isModified()) {
            // Cleared before the check: a message box opened by the check can raise
            // editingFinished again, and that second call must find the flag down.
            edtTitulo->setModified(false);
            edtTituloExit();
        }
    });
    QObject::connect(edtParcela, &QLineEdit::editingFinished, this, [this] {
        if (edtParcela->isModified()) {
            edtParcela->setModified(false);
            edtParcelaExit();
        }
    });
    edtSerie_Documento = l2.field<QLineEdit>(QStringLiteral("Série"), QStringLiteral("edtSerie_Documento"));
    edtNumero_Documento = l2.field<QLineEdit>(QStringLiteral("Nº Documento"), QStringLiteral("edtNumero_Documento"));
    edtTerceiro_Cobranca = l2.field<QLineEdit>(QStringLiteral("Terceiro de Cobrança"), QStringLiteral("edtTerceiro_Cobranca"));
    edtTerceiro_Cobranca->setReadOnly(true);
    btnTerceiro_Cobranca = l2.button(QStringLiteral("btnTerceiro_Cobranca"), QStringLiteral("..."), [this] { btnTerceiro_CobrancaClick(); });
    auto l3 = dados.row();
    edtEmissao = l3.field(QStringLiteral("Emissão"), QStringLiteral("edtEmissao"), new vx::DBDateEdit);
    edtVencimento = l3.field(QStringLiteral("Vencimento"), QStringLiteral("edtVencimento"), new vx::DBDateEdit);
    edtValor_Nominal = l3.field(QStringLiteral("Valor Nominal"), QStringLiteral("edtValor_Nominal"), new vx::DBCalcEdit);
    edtValor_Nominal->setDisplayFormat(QStringLiteral("0.00"));
    edtObservacao = l3.field<QLineEdit>(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    auto cheque = form.group(QStringLiteral("gbConta_Cheque_Emitido"), QStringLiteral("Conta do Cheque Emitido"));
    // The group box itself is kept so that FormShow can show or hide the whole cheque account
    // block at once.
    gbConta_Cheque_Emitido = qobject_cast<QGroupBox *>(cheque.container());
    auto l4 = cheque.row();
    edtEmpresa_Conta = l4.field<QLineEdit>(QStringLiteral("Empresa Conta"), QStringLiteral("edtEmpresa_Conta"));
    edtGrupo_Conta_Cheque = l4.field<QLineEdit>(QStringLiteral("Grupo"), QStringLiteral("edtGrupo_Conta_Cheque"));
    edtConta_Cheque = l4.field<QLineEdit>(QStringLiteral("Conta"), QStringLiteral("edtConta_Cheque"));
    for (QLineEdit *e : {edtEmpresa_Conta, edtGrupo_Conta_Cheque, edtConta_Cheque})
        e->setReadOnly(true);
    btnConta_Cheque = l4.button(QStringLiteral("btnConta_Cheque"), QStringLiteral("..."), [this] { btnConta_ChequeClick(); });
    auto acoes = form.row();
    acoes.stretch();
    btnIncluir = acoes.button(QStringLiteral("btnIncluir"), QStringLiteral("Incluir Lançamento"), [this] { btnIncluirClick(); });
    btnExcluir = acoes.button(QStringLiteral("btnExcluir"), QStringLiteral("Excluir Lançamentos"), [this] { btnExcluirClick(); });
    DBGLancamentos = form.add(QStringLiteral("DBGLancamentos"), new vx::DBGrid(&dsLancamentos), QString());
    DBGLancamentos->setReadOnly(true);
    // Deletion works on the set of selected rows, not only on the current one.
    DBGLancamentos->setMultiSelect(true);
    // Attached after btnExcluir is created, because the handler uses that button on each data
    // change.
    dsLancamentos.onDataChange = [this](vx::Field *) { Habilitar_Exclusao(); };
    lbTotal_Lancado = form.label(QStringLiteral("lbTotal_Lancado"), QStringLiteral("Total Lançado: 0,00"));
}

void Tfrm_Movto_Financeiro_Titulos_Incluidos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimising. Skipping
    // them keeps the inputs already typed from being cleared by a new FormShow.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// ---- Opening, the accounts and the rows

void Tfrm_Movto_Financeiro_Titulos_Incluidos::FormShow()
{
    // The properties come first, as everything below depends on the kind or on the view-only flag.
    vx::takeProperty(this, "ID_Movimento", ID_Movimento);
    vx::takeProperty(this, "ID_Tipo_Movimento", ID_Tipo_Movimento);
    vx::takeProperty(this, "ID_Tipo_Movimento_Item", ID_Tipo_Movimento_Item);
    vx::takeProperty(this, "Apenas_Visualizar_Lancamentos", Apenas_Visualizar_Lancamentos);
    const Modo_Inclusao *modo = Modo_do_Tipo(ID_Tipo_Movimento_Item);
    if (modo)
        setWindowTitle(QString::fromUtf8(modo->titulo));
    // Must be set before Carregar_Contas and Carregar_Lancamentos_do_Movimento, which both filter
    // by it.
    ID_Especie_Titulo_a_Ser_Incluido = modo ? modo->especie : 0;
    gbConta_Cheque_Emitido->setVisible(ID_Tipo_Movimento_Item == Kind::Cheques_Emitidos);
    // Only third-party duplicates let the user choose the collecting third party; for the other
    // kinds it follows from btnTerceiroClick or stays empty.
    btnTerceiro_Cobranca->setEnabled(ID_Tipo_Movimento_Item == Kind::Titulos_de_Terceiros && !Apenas_Visualizar_Lancamentos);
    // The companies are opened before the accounts because the account list is restricted to the
    // chosen company.
    Abrir_Empresas_do_Grupo(cdsEmpresa, dblkpEmpresa);
    Abrir_Tabela(cdsGrupo_Conta, QStringLiteral("SFI"), QStringLiteral("dspFI_Conta_Grupo"),
                 QStringLiteral("Select ID_Conta_Grupo, Descr_Conta_Grupo  From FI_Conta_Grupo  Where ID_Conta_Grupo in (%1)  Order By ID_Conta_Grupo")
                     .arg(QString::fromLatin1(modo ? modo->grupos : "1")));
    // Group 1 is in the list of each mode, so this preselection fits all of them. The accounts are
    // then loaded for this company and group.
    dblkpGrupo_Conta->setKeyValue(vx::Value(qint64(kGrupo_Caixa_Inclusao)));
    Carregar_Contas();
    dblkpGrupo_Conta->setEnabled(Conta_Escolhida(ID_Tipo_Movimento_Item) && !Apenas_Visualizar_Lancamentos);
    dblkpConta->setEnabled(Conta_Escolhida(ID_Tipo_Movimento_Item) && !Apenas_Visualizar_Lancamentos);
    // The order of these two calls matters: the first enables or disables btnTerceiro, and the
    // second gives it the focus only if it is enabled.
    Carregar_Lancamentos_do_Movimento();
    Limpar_Campos_do_Lancamento();
}

// Refills the account lookup for the current company and group, on opening and whenever one of the
// two changes. With group 10 the condition is "ID_Conta_Grupo = 10", so all the company's accounts
// in that group are offered; with group 1 it names the one account of the species.
void Tfrm_Movto_Financeiro_Titulos_Incluidos::Carregar_Contas()
{
    const int empresa = Inteiro_do_Lookup(dblkpEmpresa), grupo = Inteiro_do_Lookup(dblkpGrupo_Conta);
    // In the cash group the species decides the account: the wallet's (2) or the payables' (3).
    const QString filtro = grupo == kGrupo_Caixa_Inclusao
                               ? QStringLiteral("ID_Conta = ") + vx::sqlNumber(vx::domain::Conta_Padrao_da_Especie(ID_Especie_Titulo_a_Ser_Incluido))
                               : QStringLiteral("ID_Conta_Grupo = ") + vx::sqlNumber(grupo);
    Abrir_Lista_do_Lookup(cdsConta, "dspFI_Conta",
                          QStringLiteral("Select ID_Conta, Descr_Conta  From FI_Conta  Where ID_Empresa = %1    and %2  Order By Descr_Conta")
                              .arg(vx::sqlNumber(empresa), filtro),
                          dblkpConta, "ID_Conta");
}

// Rebuilds all that depends on the stored rows: the list, the visible columns, the total and the
// state of the controls. It runs on opening and after each inclusion or deletion, so the window
// shows what the database holds.
void Tfrm_Movto_Financeiro_Titulos_Incluidos::Carregar_Lancamentos_do_Movimento()
{
    // Collecting third party and cheque account are optional, hence the left joins: an inner join
    // there would drop titles without them from both the list and the total. Kind and species are
    // both filtered, so other items of the same movement stay out.
    const QString sentenca =
        QStringLiteral(
            "Select E.Nome_Fantasia_Empresa, P.Nome_Fantasia, C.Nome_Fantasia as Nome_Fantasia_Cobranca,"
            "  T.FI_Numero_Titulo + '/' + T.FI_Parcela_Titulo as Numero_Titulo, T.Titulo_Valor, T.Serie_Documento, T.Numero_Documento,"
            "  T.Data_Emissao, T.Data_Vencimento, T.Observacao_Titulo, G.Descr_Conta_Grupo, K.Descr_Conta,"
            "  ED.Nome_Fantasia_Empresa as Descr_Empresa_Conta_Debito, GD.Descr_Conta_Grupo as Descr_Conta_Grupo_Cheque,"
            "  KD.Descr_Conta as Descr_Conta_Cheque, T.ID_Titulo, T.FI_Numero_Titulo, T.Titulo_Saldo, T.ID_Terceiro, X.ID_Movimento,"
            "  X.ID_Movimento_Item"
            "  From FI_Movimento_Item_Titulo X"
            "  Inner Join FI_Movimento_Item I On I.ID_Movimento = X.ID_Movimento and I.ID_Movimento_Item = X.ID_Movimento_Item"
            "  Inner Join FI_Titulo T On T.ID_Titulo = X.ID_Titulo"
            "  Inner Join PG_Empresa E On E.ID_Empresa = T.ID_Empresa"
            "  Inner Join PG_Terceiro P On P.ID_Terceiro = T.ID_Terceiro"
            "  Left Join PG_Terceiro C On C.ID_Terceiro = T.ID_Terceiro_Cobranca"
            "  Inner Join FI_Conta K On K.ID_Empresa = T.ID_Empresa_Conta and K.ID_Conta = T.ID_Conta"
            "  Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = K.ID_Conta_Grupo"
            "  Left Join PG_Empresa ED On ED.ID_Empresa = T.ID_Empresa_Conta_Debito_Credito"
            "  Left Join FI_Conta KD On KD.ID_Empresa = T.ID_Empresa_Conta_Debito_Credito and KD.ID_Conta = T.ID_Conta_Debito_Credito"
            "  Left Join FI_Conta_Grupo GD On GD.ID_Conta_Grupo = KD.ID_Conta_Grupo"
            "  Where X.ID_Movimento = %1    and I.ID_Tipo_Movimento_Item = %2    and T.ID_Especie_Titulo = %3"
            "  Order By X.ID_Movimento_Item")
            .arg(vx::sqlNumber(ID_Movimento), vx::sqlNumber(ID_Tipo_Movimento_Item), vx::sqlNumber(ID_Especie_Titulo_a_Ser_Incluido));
    Reabrir_Tabela(cdsLancamentos, sentenca);
    // The three columns describe the account a cheque is drawn on and would be blank for the other
    // kinds.
    for (const char *campo : {"Descr_Empresa_Conta_Debito", "Descr_Conta_Grupo_Cheque", "Descr_Conta_Cheque"})
        cdsLancamentos.fieldByName(QString::fromLatin1(campo))->setVisible(ID_Tipo_Movimento_Item == Kind::Cheques_Emitidos);
    // Adds the balances, not the values shown in the grid. A title is created with both equal, so
    // titles of 100,00 and 50,50 give 150,50 while neither has been paid.
    vx::Decimal total;
    for (cdsLancamentos.first(); !cdsLancamentos.eof(); cdsLancamentos.next())
        total = total + cdsLancamentos.fieldByName(QStringLiteral("Titulo_Saldo"))->asDecimal();
    // The sum leaves the cursor at the end; returning to the first row gives Recusa_da_Inclusao
    // and the grid a current record.
    cdsLancamentos.first();
    lbTotal_Lancado->setText(QStringLiteral("Total Lançado: ") + Formatar_Total_Movimento(total));
    Habilitar_Exclusao();
    for (QWidget *w : std::initializer_list<QWidget *>{btnIncluir, btnTerceiro, edtTitulo, edtParcela, edtSerie_Documento, edtNumero_Documento,
                                                       edtEmissao, edtVencimento, edtValor_Nominal, edtObservacao})
        w->setEnabled(!Apenas_Visualizar_Lancamentos);
    // Has to follow the loop above, which would otherwise enable the two date edits again for
    // credit and debit notices.
    if (Datas_Fixas(ID_Tipo_Movimento_Item)) {
        edtEmissao->setEnabled(false);
        edtVencimento->setEnabled(false);
    }
}

// Needs an editable window and at least one row. It checks that the dataset is active because data
// changes can also be signalled while it is closed or being reopened.
void Tfrm_Movto_Financeiro_Titulos_Incluidos::Habilitar_Exclusao()
{
    btnExcluir->setEnabled(!Apenas_Visualizar_Lancamentos && cdsLancamentos.active() && !cdsLancamentos.isEmpty());
}

// Prepares the inputs for the next entry. Besides the edits it resets the IDs behind them, so a
// third party or cheque account from the previous entry cannot be sent with blank descriptions on
// screen.
void Tfrm_Movto_Financeiro_Titulos_Incluidos::Limpar_Campos_do_Lancamento()
{
    dblkpEmpresa->setKeyValue(vx::Value(qint64(frmMain->Empresa_Atual)));
    ID_Terceiro = 0;
    edtTerceiro->clear();
    // An issued cheque belongs to the group itself, so it starts with the third party that stands
    // for the current company; Recusa_da_Inclusao later requires one that matches a company of the
    // group.
    if (ID_Tipo_Movimento_Item == Kind::Cheques_Emitidos) {
        ID_Terceiro = Retornar_Terceiro_Empresa_Atual();
        edtTerceiro->setText(
            Razao_Social_do_Terceiro(ID_Terceiro));
    }
    ID_Terceiro_Cobranca = 0;
    ID_Conta_Debito_Credito = 0;
    for (QLineEdit *e : {edtTerceiro_Cobranca, edtTitulo, edtParcela, edtSerie_Documento, edtNumero_Documento, edtObservacao, edtEmpresa_Conta,
                         edtGrupo_Conta_Cheque, edtConta_Cheque})
        e->clear();
    // Empties the field instead of showing 0.00; either way Recusa_da_Inclusao demands a value
    // above zero.
    edtValor_Nominal->setValue(std::nullopt);
    if (Datas_Fixas(ID_Tipo_Movimento_Item)) {
        edtEmissao->setDate(vx::today());
        edtVencimento->setDate(vx::today());
    } else {
        edtEmissao->clearDate();
        edtVencimento->clearDate();
    }
    // In a view-only window the button is disabled and the focus is left where it is.
    if (btnTerceiro->isEnabled() && isVisible())
        btnTerceiro->setFocus();
}

// ---- The inputs

void Tfrm_Movto_Financeiro_Titulos_Incluidos::btnTerceiroClick()
{
    int terceiro = 0;
    // The result is read from a property of the search window. If nothing was chosen the property
    // converts to 0 and the previous third party is kept.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Terceiro_Grid"), this, {},
                                        [&](QWidget &w) { terceiro = w.property("ID_Terceiro_Selecionado").toInt(); });
    if (terceiro <= 0)
        return;
    ID_Terceiro = terceiro;
    const QString nome =
        Razao_Social_do_Terceiro(terceiro);
    edtTerceiro->setText(nome);
    // A title on the wallet's account is collected by its own third party.
    if (Inteiro_do_Lookup(dblkpConta) == 2) {
        ID_Terceiro_Cobranca = terceiro;
        edtTerceiro_Cobranca->setText(nome);
    } else {
        // A collecting third party chosen earlier is dropped here, so for third-party duplicates
        // on another account it must be chosen after the third party, not before.
        ID_Terceiro_Cobranca = 0;
        edtTerceiro_Cobranca->clear();
    }
}

void Tfrm_Movto_Financeiro_Titulos_Incluidos::btnTerceiro_CobrancaClick()
{
    int terceiro = 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Terceiro_Grid"), this, {},
                                        [&](QWidget &w) { terceiro = w.property("ID_Terceiro_Selecionado").toInt(); });
    // Leaving the search without a choice keeps the current collecting third party.
    if (terceiro <= 0)
        return;
    ID_Terceiro_Cobranca = terceiro;
    edtTerceiro_Cobranca->setText(
        Razao_Social_do_Terceiro(terceiro));
}

bool Tfrm_Movto_Financeiro_Titulos_Incluidos::edtTituloExit()
{
    // The result matters to btnIncluirClick, which stops on false; the focus handler ignores it.
    return Completar_Numero_do_Titulo(edtTitulo);
}

bool Tfrm_Movto_Financeiro_Titulos_Incluidos::edtParcelaExit()
{
    return Completar_Parcela_do_Titulo(edtParcela);
}

// Lets the user pick the account a cheque is drawn on, among those of the chosen company in four
// account groups. Only the account ID goes into the command; the three texts are for display and
// for the check that an account was chosen.
void Tfrm_Movto_Financeiro_Titulos_Incluidos::btnConta_ChequeClick()
{
    const QString sentenca =
        QStringLiteral("Select K.ID_Conta, K.Descr_Conta, G.Descr_Conta_Grupo  From FI_Conta K"
                       "  Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = K.ID_Conta_Grupo"
                       "  Where K.ID_Empresa = %1    and K.ID_Conta_Grupo in (2, 5, 6, 7)  Order By K.ID_Conta_Grupo, K.Descr_Conta")
            .arg(vx::sqlNumber(Inteiro_do_Lookup(dblkpEmpresa)));
    const std::optional<TConta_da_Arvore> conta = Escolher_Conta_da_Arvore(this, sentenca, Inteiro_do_Lookup(dblkpEmpresa));
    if (!conta)
        return;
    ID_Conta_Debito_Credito = conta->ID_Conta;
    edtConta_Cheque->setText(conta->Descr_Conta);
    edtGrupo_Conta_Cheque->setText(conta->Descr_Conta_Grupo);
    edtEmpresa_Conta->setText(conta->Nome_Fantasia_Empresa);
}

// ---- Including and deleting

QString Tfrm_Movto_Financeiro_Titulos_Incluidos::Recusa_da_Inclusao()
{
    // Asked again at each inclusion, since the movement may have been finished elsewhere while
    // this window stayed open.
    if (!Movimento_Nao_Finalizado(ID_Movimento))
        return QStringLiteral("Movimento já Finalizado, Alterações não Permitidas");
    // Comparing with the current row is enough, because this rule keeps a single third party among
    // the listed notices. With notices of third party 40 listed, 55 is refused; with an empty list
    // any is accepted.
    if (ID_Tipo_Movimento_Item == Kind::Inclusao_Aviso_Credito && cdsLancamentos.active() && !cdsLancamentos.isEmpty()
        && cdsLancamentos.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger() != ID_Terceiro)
        return QStringLiteral("É Impossível Incluir Avisos de Crédito para Terceiros Diferentes em um Mesmo Movimento!");
    // The comparison with the titles already entered goes by tax number, not by ID.
    const QString cnpj_cpf =
        Select_Generico_Valor_SFI(QStringLiteral("Select CNPJ_CPF  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro)).trimmed();
    // Third-party duplicates are compared in every case, received cheques only once the movement
    // has titles. The short-circuit order spares the queries for the other kinds.
    if ((ID_Tipo_Movimento_Item == Kind::Titulos_de_Terceiros
         || (ID_Tipo_Movimento_Item == Kind::Cheques_Recebidos && Existem_Titulos_Lancados(ID_Movimento)))
        && !Terceiro_Corresponde_aos_Lancados(ID_Movimento, cnpj_cpf))
        return QStringLiteral("O Terceiro Informado não corresponde ao Terceiro dos Lançamentos!");
    // A is the company the third party is registered under and B runs through the companies of A's
    // group. A count of 0 means that none of them has the third party's tax number; RTrim keeps
    // trailing blanks from spoiling the match.
    if (ID_Tipo_Movimento_Item == Kind::Cheques_Emitidos
        && Select_Generico_Valor_SFI(QStringLiteral("Select Count(*)  From PG_Terceiro T, PG_Empresa A, PG_Empresa B  Where T.ID_Terceiro = %1"
                                                    "    and A.ID_Empresa = T.ID_Empresa    and B.ID_Empresa_Grupo = A.ID_Empresa_Grupo"
                                                    "    and RTrim(B.CNPJ_Empresa) = RTrim(T.CNPJ_CPF)")
                                         .arg(vx::sqlNumber(ID_Terceiro)))
                   .trimmed()
                   .toInt()
               == 0)
        return QStringLiteral("O Terceiro Informado não Corresponde a uma das Empresas do Grupo!");
    // Only third-party duplicates must name who collects them; the other species may go without.
    const bool falta_cobranca = ID_Especie_Titulo_a_Ser_Incluido == Especie::Duplicata_de_Terceiros && ID_Terceiro_Cobranca <= 0;
    // Series and observation are not tested and may stay empty. Testing the number and instalment
    // here also means that the zero filling below never works on empty text.
    if (Inteiro_do_Lookup(dblkpEmpresa) <= 0 || Inteiro_do_Lookup(dblkpConta) <= 0 || ID_Terceiro <= 0 || falta_cobranca
        || edtTitulo->text().trimmed().isEmpty() || edtParcela->text().trimmed().isEmpty() || edtNumero_Documento->text().trimmed().isEmpty()
        || edtEmissao->isEmpty() || edtVencimento->isEmpty() || edtValor_Nominal->value().sign() <= 0)
        return QStringLiteral("Obrigatório o Preenchimento de Todos os Campos para Inclusão de um Lançamento!");
    // Tests the descriptions, which are filled together with the account ID in
    // btnConta_ChequeClick and cleared with it.
    if (ID_Tipo_Movimento_Item == Kind::Cheques_Emitidos
        && (edtEmpresa_Conta->text().isEmpty() || edtGrupo_Conta_Cheque->text().isEmpty() || edtConta_Cheque->text().isEmpty()))
        return QStringLiteral("Obrigatório Informar os Dados da Conta do Cheque Emitido");
    // Only the issue date is limited; the due date is not compared with today or with the issue
    // date.
    if (edtEmissao->dateTime() > vx::now())
        return QStringLiteral("A Data de Emissão não pode ser posterior a data atual!!!");
    // Company, species, number and instalment together identify a title. Both texts are
    // zero-filled as in the command, so "123" and "1" are looked up as "00000123" and "01"; a
    // different width in either place would let duplicates through.
    if (Select_Generico_Valor_SFI(
            QStringLiteral("Select Count(*)  From FI_Titulo  Where ID_Empresa = %1    and ID_Especie_Titulo = %2    and FI_Numero_Titulo = %3"
                           "    and FI_Parcela_Titulo = %4")
                .arg(vx::sqlNumber(Inteiro_do_Lookup(dblkpEmpresa)), vx::sqlNumber(ID_Especie_Titulo_a_Ser_Incluido),
                     vx::sqlText(Preencher_Zeros_Esquerda(edtTitulo->text().trimmed(), 8)),
                     vx::sqlText(Preencher_Zeros_Esquerda(edtParcela->text().trimmed(), 2))))
            .trimmed()
            .toInt()
        > 0)
        return QStringLiteral("Título já Existente no Financeiro!");
    // Empty text means accepted; btnIncluirClick relies on this.
    return {};
}

// Turns the inputs into the XML command that creates the title and its movement item. It checks
// nothing itself, so it must be called only after Recusa_da_Inclusao has returned empty.
QString Tfrm_Movto_Financeiro_Titulos_Incluidos::Comando_Incluir_Titulo() const
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_fi_titulo"));
    const auto elemento = [&](const char *nome, const QString &valor) { Adicionar_Elemento_XML(comando, QString::fromLatin1(nome), valor); };
    const QString empresa = QString::number(Inteiro_do_Lookup(dblkpEmpresa));
    const QString status = QString::number(vx::domain::Status_Titulo::Em_Movimento);
    // Formatted once and sent as both value and balance, since a new title has nothing paid yet.
    const QString valor = vx::xmlNumber(edtValor_Nominal->value());
    elemento("id_movimento", QString::number(ID_Movimento));
    elemento("id_empresa", empresa);
    elemento("id_tipo_movimento", QString::number(ID_Tipo_Movimento));
    // Same widths as in the search for an existing title: 8 digits for the number and 2 for the
    // instalment.
    elemento("fi_numero_titulo", Preencher_Zeros_Esquerda(edtTitulo->text().trimmed(), 8));
    elemento("fi_parcela_titulo", Preencher_Zeros_Esquerda(edtParcela->text().trimmed(), 2));
    elemento("data_inclusao", vx::xmlDate(vx::now()));
    elemento("id_especie_titulo", QString::number(ID_Especie_Titulo_a_Ser_Incluido));
    elemento("id_status_titulo", status);
    // The account is always one of the title's own company, because the account lookup is filtered
    // by it.
    elemento("id_empresa_conta", empresa);
    elemento("id_conta", QString::number(Inteiro_do_Lookup(dblkpConta)));
    elemento("id_resp_inclusao", QString::number(frmMain->Entidade_Atual));
    elemento("id_terceiro", QString::number(ID_Terceiro));
    // Sent as 0 when there is no collecting third party.
    elemento("id_terceiro_cobranca", QString::number(ID_Terceiro_Cobranca));
    elemento("serie_documento", edtSerie_Documento->text().trimmed());
    elemento("numero_documento", edtNumero_Documento->text().trimmed());
    elemento("data_emissao", vx::xmlDate(edtEmissao->date()));
    elemento("data_vencimento", vx::xmlDate(edtVencimento->date()));
    elemento("observacao_titulo", edtObservacao->text().trimmed());
    elemento("id_tipo_movimento_item", QString::number(ID_Tipo_Movimento_Item));
    elemento("titulo_valor", valor);
    elemento("titulo_saldo", valor);
    elemento("id_empresa_conta_debito_credito", empresa);
    // Stays 0 unless an account was picked in the cheque block; the company beside it is sent for
    // every kind.
    elemento("id_conta_debito_credito", QString::number(ID_Conta_Debito_Credito));
    elemento("id_status_titulo", status);
    return Texto_Comando_XML(comando);
}

void Tfrm_Movto_Financeiro_Titulos_Incluidos::btnIncluirClick()
{
    // Run here regardless of the modified flag, so both numbers are completed even if their edits
    // never lost the focus. A failure ends the inclusion before any other check.
    if (!edtTituloExit() || !edtParcelaExit())
        return;
    if (const QString recusa = Recusa_da_Inclusao(); !recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    // The server repeats the checks; its refusal is shown and the inputs stay as typed.
    if (const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, Comando_Incluir_Titulo()); !resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // Reached only when the command was accepted: the new title appears in the list and the total,
    // and the inputs are emptied for the next one.
    Carregar_Lancamentos_do_Movimento();
    Limpar_Campos_do_Lancamento();
}

// Deletes in one command all the rows selected in the grid, after checking the movement, the
// selection and the user's answer, in that order.
void Tfrm_Movto_Financeiro_Titulos_Incluidos::btnExcluirClick()
{
    if (!Movimento_Nao_Finalizado(ID_Movimento)) {
        vx::information(QStringLiteral("Movimento já Finalizado, Alterações Não Permitidas"));
        return;
    }
    // With a closed or empty dataset the grid is not asked at all and the empty vector leads to
    // the message below.
    const std::vector<vx::Bookmark> marcados =
        cdsLancamentos.active() && !cdsLancamentos.isEmpty() ? DBGLancamentos->selectedBookmarks() : std::vector<vx::Bookmark>();
    if (marcados.empty()) {
        vx::information(QStringLiteral("Selecione os Lançamentos a serem excluídos!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja realmente excluir os lançamentos selecionados?")))
        return;
    // The movement can be read from whichever row is current, because the query loads rows of a
    // single movement.
    QDomDocument comando = Comando_Excluir_Movimento(int(cdsLancamentos.fieldByName(QStringLiteral("ID_Movimento"))->asInteger()));
    for (const vx::Bookmark marca : marcados) {
        // The field reads below refer to the current record, so each bookmark must be visited
        // before its item is added. Three selected rows give one command with three items.
        cdsLancamentos.gotoBookmark(marca);
        Adicionar_Item_Exclusao(comando, int(cdsLancamentos.fieldByName(QStringLiteral("ID_Movimento_Item"))->asInteger()), QStringLiteral("titulo"),
                                QStringLiteral("id_titulo"), int(cdsLancamentos.fieldByName(QStringLiteral("ID_Titulo"))->asInteger()));
    }
    Executar_Comando(Enviar_Comando_SFI, comando);
    // The bookmarks belong to the rows loaded before, so the loop has to be over when the list is
    // reopened.
    Carregar_Lancamentos_do_Movimento();
    Limpar_Campos_do_Lancamento();
}

void registerWindows_Ufrm_Movto_Financeiro_Titulos_Incluidos()
{
    // The name must equal the text used by the treasury window to open this dialog for debit
    // notices, cheques and credit notices.
    vx::registerWindow<Tfrm_Movto_Financeiro_Titulos_Incluidos>(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Incluidos"));
}
