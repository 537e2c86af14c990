/*
 * Moves funding requests on and off one movement through two lists: those already on it and the
 * approved ones still free. On show, the movement number and view flag are taken from the window's
 * properties and both lists are loaded. Adding or removing gathers the marked rows into a single
 * server command, and afterwards both lists are read again, so the grids show the database's state
 * and not a local guess. The view flag disables the buttons and the double click.
 */
#include "client/finance/Ufrm_Movto_Financeiro_SV_Selecionadas.h"

#include "client/finance/Movimento_Financeiro.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>

namespace {

namespace Kind = vx::domain::Tipo_Movimento_Item;

const QString kSV_Movimento_Finalizado = QStringLiteral("Movimento já Finalizado, alterações não permitidas");

// A null amount becomes a default Decimal instead of being converted. The field must exist, since
// the pointer is used at once.
vx::Decimal SV_Decimal(const vx::Field *f)
{
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

// Null reads as 0. Campo must name a field the dataset has, because there is no test for a missing
// one.
int SV_Inteiro(const vx::ClientDataSet &ds, const char *Campo)
{
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(Campo));
    return f->isNull() ? 0 : int(f->asInteger());
}

} // namespace

Tfrm_Movto_Financeiro_SV_Selecionadas::Tfrm_Movto_Financeiro_SV_Selecionadas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm_Movto_Financeiro_SV_Selecionadas"));
    setWindowTitle(QStringLiteral("Solicitações de Verba em Aberto"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 560);
    using FT = vx::FieldType;
    cdsSolicitacoes_em_Movto.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento_Item_SV"));
    // The hidden columns feed later steps: ID_Movimento_Item goes into the removal command and
    // ID_Empresa is needed to open the request.
    vx::declareFields(cdsSolicitacoes_em_Movto, {{"ID_Solicitacao_Verba", "Sol. Verba", FT::Integer},
                                                 {"Nome_Fantasia_Empresa", "Empresa", FT::String, 60},
                                                 {"Descr_Conta_Grupo", "Grupo", FT::String, 50},
                                                 {"Descr_Conta", "Conta", FT::String, 50},
                                                 {"SV_Valor_Pago", "Valor", FT::BCD},
                                                 {"ID_Movimento", "Movimento", FT::Integer, 0, vx::Hidden},
                                                 {"ID_Movimento_Item", "Item do Movimento", FT::Integer, 0, vx::Hidden},
                                                 {"ID_Empresa", "Código da Empresa", FT::Integer, 0, vx::Hidden}});
    cdsSolicitacoes_em_Aberto.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Solicitacao_Verba"));
    // The names must match the columns of the select in Carregar_Solicitacoes_de_Verba. ID_Empresa
    // is present in both lists so that Abrir_Solicitacao can serve either.
    vx::declareFields(cdsSolicitacoes_em_Aberto, {{"Nome_Fantasia_Empresa", "Empresa", FT::String, 60},
                                                  {"ID_Solicitacao_Verba", "Sol. Verba", FT::Integer},
                                                  {"Descr_Geral_SV", "Descrição", FT::String, 50},
                                                  {"Valor_Total_Aprovado", "Valor Aprovado", FT::BCD},
                                                  {"Data_Previsao", "Previsão", FT::Date},
                                                  {"Data_Assinatura", "Aprovação", FT::DateTime},
                                                  {"ID_Empresa", "Código da Empresa", FT::Integer, 0, vx::Hidden}});
    // Pads the request number with zeros to eight digits, so 1234 is shown as 00001234.
    for (vx::ClientDataSet *ds : {&cdsSolicitacoes_em_Movto, &cdsSolicitacoes_em_Aberto})
        ds->fieldByName(QStringLiteral("ID_Solicitacao_Verba"))->setDisplayFormat(QStringLiteral("00000000"));
    cdsSolicitacoes_em_Movto.fieldByName(QStringLiteral("SV_Valor_Pago"))->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    cdsSolicitacoes_em_Aberto.fieldByName(QStringLiteral("Valor_Total_Aprovado"))->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    cdsSolicitacoes_em_Aberto.fieldByName(QStringLiteral("Data_Previsao"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    cdsSolicitacoes_em_Aberto.fieldByName(QStringLiteral("Data_Assinatura"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // Has no grid: it is a working dataset, reopened for one request after another while the
    // insert command is built.
    cdsFI_Solicitacao_Verba_Item.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Solicitacao_Verba_Item"));
    dsSolicitacoes_em_Movto.setDataSet(&cdsSolicitacoes_em_Movto);
    // Together with the read-only grids this keeps the lists for display; changes go to the server
    // as commands.
    dsSolicitacoes_em_Movto.setAutoEdit(false);
    dsSolicitacoes_em_Aberto.setDataSet(&cdsSolicitacoes_em_Aberto);
    dsSolicitacoes_em_Aberto.setAutoEdit(false);

    vx::FormBuilder form(this);
    vx::ToolBarBuilder bar = form.toolBar(QStringLiteral("tbSolicitacoes"));
    btnAdicionar = bar.button(QStringLiteral("btnAdicionar"), QStringLiteral("incluir"), QStringLiteral("Adicionar"), [this] { btnAdicionarClick(); });
    btnRemover = bar.button(QStringLiteral("btnRemover"), QStringLiteral("excluir"), QStringLiteral("Remover"), [this] { btnRemoverClick(); });
    // Builds one titled group with its grid. The group's name comes from the grid's, so
    // "dbgSolicitacoes_em_Movto" gives "gbSolicitacoes_em_Movto". The grid's handlers hold ds by
    // reference, which is sound because the datasets passed in are members of this window.
    const auto lista = [&](const char *nome, const char *titulo, vx::DataSource &fonte, vx::ClientDataSet &ds) {
        auto grupo = form.group(QString::fromLatin1(nome).replace(QStringLiteral("dbg"), QStringLiteral("gb")), QString::fromUtf8(titulo));
        auto *grade = grupo.add(QString::fromLatin1(nome), new vx::DBGrid(&fonte), QString::fromUtf8(titulo));
        grade->setReadOnly(true);
        // Several rows may be marked at once; adding and removing both work on the whole
        // selection.
        grade->setMultiSelect(true);
        grade->onTitleClick = [&ds](vx::Field *f) { Ordenar(ds, f); };
        grade->onDoubleClick = [this, &ds] { Abrir_Solicitacao(ds); };
        return grade;
    };
    dbgSolicitacoes_em_Movto = lista("dbgSolicitacoes_em_Movto", "Solicitações em Movimento", dsSolicitacoes_em_Movto, cdsSolicitacoes_em_Movto);
    dbgSolicitacoes_em_Aberto = lista("dbgSolicitacoes_em_Aberto", "Solicitações em Aberto", dsSolicitacoes_em_Aberto, cdsSolicitacoes_em_Aberto);
}

void Tfrm_Movto_Financeiro_SV_Selecionadas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt marks a show event as spontaneous when it comes from the window system, for example on
    // restoring a minimised window. Those are ignored, so the lists are loaded only when the
    // program shows the dialog.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void Tfrm_Movto_Financeiro_SV_Selecionadas::FormShow()
{
    // Both properties are taken before the load, because the selects depend on the movement number
    // and the buttons on the view flag.
    vx::takeProperty(this, "ID_Movimento", ID_Movimento);
    vx::takeProperty(this, "Apenas_Visualizar_Lancamentos", Apenas_Visualizar_Lancamentos);
    Carregar_Solicitacoes_de_Verba();
}

void Tfrm_Movto_Financeiro_SV_Selecionadas::Carregar_Solicitacoes_de_Verba()
{
    // The item is joined by movement and line number together. The result has a row for each line,
    // so a request with three lines on the movement appears three times.
    Reabrir_Tabela(cdsSolicitacoes_em_Movto,
                 QStringLiteral("Select X.ID_Solicitacao_Verba, E.Nome_Fantasia_Empresa, G.Descr_Conta_Grupo, K.Descr_Conta, X.SV_Valor_Pago,"
                                " X.ID_Movimento, X.ID_Movimento_Item, I.ID_Empresa From FI_Movimento_Item_SV X"
                                " Inner Join FI_Movimento_Item I On I.ID_Movimento = X.ID_Movimento and I.ID_Movimento_Item = X.ID_Movimento_Item"
                                " Inner Join FI_Conta K On K.ID_Empresa = I.ID_Empresa and K.ID_Conta = I.ID_Conta"
                                " Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = K.ID_Conta_Grupo"
                                " Inner Join PG_Empresa E On E.ID_Empresa = I.ID_Empresa"
                                " Where X.ID_Movimento = %1 Order By X.ID_Solicitacao_Verba, X.ID_Movimento_Item")
                     .arg(vx::sqlNumber(ID_Movimento)));
    // A request is offered when its company belongs to the current company's group, it is
    // approved, and its paid total is null or 0. It must also not be tied to any movement still
    // Nao_Finalizado, this one included, which keeps it from being picked twice. A tie to a
    // movement in another status does not hide it.
    Reabrir_Tabela(cdsSolicitacoes_em_Aberto,
                 QStringLiteral("Select E.Nome_Fantasia_Empresa, S.ID_Solicitacao_Verba, S.Descr_Geral_SV, S.Valor_Total_Aprovado, S.Data_Previsao,"
                                " S.Data_Assinatura, S.ID_Empresa From FI_Solicitacao_Verba S Inner Join PG_Empresa E On E.ID_Empresa = S.ID_Empresa"
                                " Where E.ID_Empresa_Grupo = (Select P.ID_Empresa_Grupo From PG_Empresa P Where P.ID_Empresa = %1)"
                                " and S.ID_Status_Solicitacao_Verba = %2 and (S.Valor_Total_Pago Is Null or S.Valor_Total_Pago = 0)"
                                " and Not Exists (Select X.ID_Solicitacao_Verba From FI_Movimento_Item_SV X"
                                " Inner Join FI_Movimento M On M.ID_Movimento = X.ID_Movimento"
                                " Where X.ID_Solicitacao_Verba = S.ID_Solicitacao_Verba and M.ID_Status_Movimento = %3)"
                                " Order By E.Nome_Fantasia_Empresa, S.ID_Solicitacao_Verba")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(vx::domain::Status_Solicitacao_Verba::Aprovada),
                          vx::sqlNumber(vx::domain::Status_Movimento::Nao_Finalizado)));
    // Set on each load, so the buttons follow the flag taken when the window was shown.
    btnAdicionar->setEnabled(!Apenas_Visualizar_Lancamentos);
    btnRemover->setEnabled(!Apenas_Visualizar_Lancamentos);
}

void Tfrm_Movto_Financeiro_SV_Selecionadas::btnAdicionarClick()
{
    // Stops here when nothing is marked, so that no command without lines is sent.
    if (cdsSolicitacoes_em_Aberto.isEmpty() || dbgSolicitacoes_em_Aberto->selectedBookmarks().empty()) {
        vx::information(QStringLiteral("Selecione as Solicitações de Verba à serem inclusas no movimento!"));
        return;
    }
    Incluir_Solicitacoes_no_Movimento();
}

void Tfrm_Movto_Financeiro_SV_Selecionadas::btnRemoverClick()
{
    if (cdsSolicitacoes_em_Movto.isEmpty() || dbgSolicitacoes_em_Movto->selectedBookmarks().empty()) {
        vx::information(QStringLiteral("Selecione as Solicitações de Verba à serem excluídas do movimento!"));
        return;
    }
    Remover_Solicitacoes_do_Movimento();
}

void Tfrm_Movto_Financeiro_SV_Selecionadas::Abrir_Solicitacao(vx::ClientDataSet &Lista)
{
    // Double clicking does nothing in view mode or on an empty list, where there is no current row
    // to read the two numbers from.
    if (Apenas_Visualizar_Lancamentos || !Lista.active() || Lista.isEmpty())
        return;
    // Both numbers are read before the other window opens, so it gets those of the row that was
    // double clicked.
    const int solicitacao = SV_Inteiro(Lista, "ID_Solicitacao_Verba"), empresa = SV_Inteiro(Lista, "ID_Empresa");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Solicitacao_Verba"), this, [&](QWidget &w) {
        w.setProperty("ID_Solicitacao_Verba_Solicitada", solicitacao);
        w.setProperty("ID_Empresa_SV_Solicitada", empresa);
    });
}

// ---- Private routines

// One line of kind 17 per active item of each chosen request, in the list's order and, within
// a request, by company and account; each carries its approved value.
void Tfrm_Movto_Financeiro_SV_Selecionadas::Incluir_Solicitacoes_no_Movimento()
{
    // Asked at the moment of the click, since the movement may have been finalised after this
    // window loaded its lists.
    if (!Movimento_Nao_Finalizado(ID_Movimento)) {
        vx::information(kSV_Movimento_Finalizado);
        return;
    }
    // The selection is copied before the walk, which moves the dataset's cursor.
    const std::vector<vx::Bookmark> marcados = dbgSolicitacoes_em_Aberto->selectedBookmarks();
    // A single command gathers the lines of all the marked requests and is sent once, after the
    // loops.
    QDomDocument comando =
        Comando_Inserir_Movimento(ID_Movimento, int(frmMain->Empresa_Atual), vx::domain::Tipo_Movimento::Tesouraria, int(frmMain->Entidade_Atual));
    vx::ClientDataSet &abertas = cdsSolicitacoes_em_Aberto;
    // Walks the whole list and keeps the marked rows, so the lines follow the order the list is
    // sorted in, not the order in which rows were clicked.
    for (abertas.first(); !abertas.eof(); abertas.next()) {
        if (std::find(marcados.begin(), marcados.end(), abertas.bookmark()) == marcados.end())
            continue;
        const int solicitacao = SV_Inteiro(abertas, "ID_Solicitacao_Verba");
        // Reopened for each marked request with only its active items; a request that has none
        // adds no line.
        Reabrir_Tabela(cdsFI_Solicitacao_Verba_Item,
                     QStringLiteral("Select * From FI_Solicitacao_Verba_Item Where ID_Solicitacao_Verba = %1 and ID_Status_Sol_Verba_Item = %2"
                                    " Order By ID_Empresa, ID_Conta")
                         .arg(vx::sqlNumber(solicitacao), vx::sqlNumber(vx::domain::Status_Sol_Verba_Item::Ativo)));
        vx::ClientDataSet &itens = cdsFI_Solicitacao_Verba_Item;
        for (itens.first(); !itens.eof(); itens.next()) {
            // The same value goes to the line, to its request and to the request's item, so the
            // three agree. A request with active items of 100 and 50 gives two lines, of 100 and
            // of 50, not one of 150.
            const vx::Decimal aprovado = SV_Decimal(itens.fieldByName(QStringLiteral("Valor_Aprovado")));
            QDomElement item = Adicionar_Item_Movimento(comando, Kind::Solicitacao_Verba, SV_Inteiro(itens, "ID_Empresa"), SV_Inteiro(itens, "ID_Conta"),
                                                        true, aprovado);
            // Ties the new line to its request and to the exact item it came from.
            Adicionar_Solicitacao_Verba_do_Item(comando, item, solicitacao, aprovado, {{SV_Inteiro(itens, "ID_Solicitacao_Verba_Item"), aprovado}});
        }
    }
    // A refusal (a line the server does not take) is told; the lists reloaded show the rest.
    if (const QString mensagem = Mensagem_de_Retorno(Executar_Comando(Enviar_Comando_SFI, comando)); !mensagem.isEmpty())
        vx::information(mensagem);
    Carregar_Solicitacoes_de_Verba();
}

void Tfrm_Movto_Financeiro_SV_Selecionadas::Remover_Solicitacoes_do_Movimento()
{
    // The same check as for adding, made before the question so that the user does not confirm
    // something that would then be refused.
    if (!Movimento_Nao_Finalizado(ID_Movimento)) {
        vx::information(kSV_Movimento_Finalizado);
        return;
    }
    if (!vx::confirm(QStringLiteral("Todos os itens de movimento referentes a esta Solicitação de Verba serão eliminados!") + QStringLiteral("\r")
                     + QStringLiteral("Confirma a Operação?")))
        return;
    // Starts with only the movement's number; the loop then adds an entry for each marked row.
    QDomDocument comando = Comando_Excluir_Movimento(ID_Movimento);
    for (const vx::Bookmark marca : dbgSolicitacoes_em_Movto->selectedBookmarks()) {
        // The two numbers are read from the current row, so the cursor has to be on the marked one
        // first.
        cdsSolicitacoes_em_Movto.gotoBookmark(marca);
        // Each entry names the movement line and the request on it, both taken from the same row.
        Adicionar_Item_Exclusao(comando, SV_Inteiro(cdsSolicitacoes_em_Movto, "ID_Movimento_Item"), QStringLiteral("solicitacao_verba"),
                                QStringLiteral("id_solicitacao_verba"), SV_Inteiro(cdsSolicitacoes_em_Movto, "ID_Solicitacao_Verba"));
    }
    if (const QString mensagem = Mensagem_de_Retorno(Executar_Comando(Enviar_Comando_SFI, comando)); !mensagem.isEmpty())
        vx::information(mensagem);
    // Reads both lists, because a request taken off the movement may qualify for the open list
    // again.
    Carregar_Solicitacoes_de_Verba();
}

// Sorts by the clicked column within the dataset, without a new select. The order chosen for the
// open list is also the order in which Incluir_Solicitacoes_no_Movimento adds its lines.
void Tfrm_Movto_Financeiro_SV_Selecionadas::Ordenar(vx::ClientDataSet &Lista, vx::Field *Campo)
{
    if (Campo)
        Lista.setIndexFieldNames(Campo->fieldName());
}

// The text registered here is the name by which Abrir_Solicitacoes_de_Verba opens the window, so
// the two must stay equal.
void registerWindows_Ufrm_Movto_Financeiro_SV_Selecionadas()
{
    vx::registerWindow<Tfrm_Movto_Financeiro_SV_Selecionadas>(QStringLiteral("Tfrm_Movto_Financeiro_SV_Selecionadas"));
}
