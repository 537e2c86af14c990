/*
 * Builds the window where a user prepares batches of loose bank instructions for titles, sends
 * them as a remittance file, rewrites that file, or cancels or deletes the batch. Each change goes
 * to the server as an XML command, after which the window reloads what it shows from the server
 * instead of patching its own datasets. Mostrar_Bordero is the central display step: it loads the
 * titles of the current batch, fills the account texts and derives from the status which buttons
 * and menu items are visible. Writing a file needs a path chosen first, held in
 * Nome_Sugerido_Arquivo_Remessa, and passes through a size check of every title.
 */
#include "client/finance/UfrmFI_Bordero_Instrucao_Avulsa.h"

#include "client/finance/Bordero_Comum.h"
#include "client/finance/Conta_do_Bordero.h"
#include "client/finance/Filtro_de_Titulos_do_Bordero.h"
#include "client/finance/UGera_txt_do_Bordero.h"
#include "client/finance/UfrmFI_Bordero_Instrucao_Avulsa_Item.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QDomDocument>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

namespace Status_Avulsa = vx::domain::Status_Bordero_Instr_Avulsa;

// A loose batch's command, its reply read: a refusal is shown; true when accepted.
bool Comando_Avulso_Aceito(const QDomDocument &Comando)
{
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, Comando);
    // The reply is stored before it is judged, so the main form holds the XML of the last command
    // whether it was accepted or refused.
    frmMain->Resultado_XML = resposta.Xml;
    if (resposta.Aceito())
        return true;
    // The refusal is shown here, once. Callers can therefore ignore the result and simply reload;
    // they must not show a second message.
    vx::information(resposta.Recusa);
    return false;
}

} // namespace

// The base class receives the names of the key and status fields, since this table's differ from
// those of other batch tables.
TfrmFI_Bordero_Instrucao_Avulsa::TfrmFI_Bordero_Instrucao_Avulsa(QWidget *owner) : TfrmFI_Bordero_Padrao(owner, "ID_Bordero_Instrucao_Avulsa", "ID_Status_Bordero_Instr_Avulsa")
{
    // The two datasets are members of this class and do not exist yet while the base constructor
    // runs, so they are handed over here, before anything that works on the lists.
    Ligar_Listas(cdsFI_Bordero_Instrucao_Avulsa, cdsFI_Bordero_Instrucao_Avulsa_Item);
    setObjectName(QStringLiteral("frmFI_Bordero_Instrucao_Avulsa"));
    setWindowTitle(QStringLiteral("Remessa Bordero Instrução Avulsa"));
    Atalhos_Somente_Habilitados = true;

    // The lookup tables are opened ahead of the controls that list from them.
    Abrir_Tabela(cdsFI_Status_Bordero_Instr_Avulsa, QStringLiteral("SFI"), QStringLiteral("dspFI_Status_Bordero_Instr_Avulsa"),
                 QStringLiteral("Select * From FI_Status_Bordero_Instr_Avulsa"));
    // The payables are not sent loose instructions.
    Abrir_Tabela(cdsFI_Especie_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Titulo"),
                 QStringLiteral("Select * From FI_Especie_Titulo Where ID_Especie_Titulo <> 5 Order By Descr_Especie_Titulo"));

    using FT = vx::FieldType;
    auto form = Formulario(cdsFI_Bordero_Instrucao_Avulsa);
    // The dataset's fields in the table's order; the controls are laid out below.
    vx::Field *id = form.field({"ID_Bordero_Instrucao_Avulsa", "Borderô", FT::AutoInc, 0, vx::ReadOnly});
    // Hidden from the user but needed: the company number is read back for the file name, the size
    // check, the title selection and the search for titles moved to another account.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Conta", "Conta", FT::Integer});
    vx::Field *status = form.field({"ID_Status_Bordero_Instr_Avulsa", "Status", FT::Integer});
    // Pointers are kept just for the fields that are placed on a control further down; the others
    // are reached by name.
    vx::Field *inclusao = form.field({"Data_Inclusao", "Data", FT::DateTime});
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", FT::Integer, 0, vx::Hidden});
    vx::Field *envio = form.field({"Data_Envio", "Data", FT::DateTime});
    form.field({"ID_Resp_Envio", "Resp. Envio", FT::Integer, 0, vx::Hidden});
    vx::Field *gerado = form.field({"ID_Movimento_Gerado", "Movto Gerado", FT::Integer});
    vx::Field *especie = form.field({"ID_Especie_Titulo", "Espécie", FT::Integer});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FT::Integer, 0, vx::Hidden});
    form.field({"Motivo_Cancelamento", "Motivo do Cancelamento", FT::String, 0, vx::Hidden});
    form.field({"Data_Cancelamento", "Data do Cancelamento", FT::DateTime});
    vx::Field *cancelamento = form.field({"ID_Movimento_Cancelamento", "Movto Cancel.", FT::Integer});

    auto l1 = form.row();
    l1.edit(id)->setReadOnly(true);
    // Disabled, so the status can be read but not picked. This class never writes the field
    // either; a new status appears when the list is reloaded after a command.
    l1.lookup(status, cdsFI_Status_Bordero_Instr_Avulsa, QStringLiteral("ID_Status_Bordero_Instr_Avulsa"),
              QStringLiteral("Descr_Status_Bordero_InstrAvulsa"))
        ->setEnabled(false);
    dblkpEspecie_Titulo = l1.lookup(especie, cdsFI_Especie_Titulo, QStringLiteral("ID_Especie_Titulo"), QStringLiteral("Descr_Especie_Titulo"),
                                    QStringLiteral("dblkpEspecie_Titulo"));
    l1.stretch();
    Linha_Conta(form, [this] { btnProcura_ContaClick(); });

    // This only ties the dataset to its provider. Its rows come later, from the select in
    // Procurar_Itens_Bordero_Instrucao_Avulsa, whose column names and aliases must match the
    // fields declared next.
    cdsFI_Bordero_Instrucao_Avulsa_Item.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Bordero_Instrucao_Avulsa_Item"));
    vx::declareFields(cdsFI_Bordero_Instrucao_Avulsa_Item, {{"ID_Bordero_Instrucao_Avulsa", "Bordero", FT::Integer},
                                                            {"ID_Bordero_Instrucao_Avulsa_Item", "Item", FT::Integer},
                                                            {"ID_Titulo", "Código do Título", FT::Integer, 0, vx::Hidden},
                                                            {"Nome_Fantasia_Empresa", "Empresa", FT::String},
                                                            {"Numero_Titulo", "Título", FT::String, 20},
                                                            {"Titulo_Saldo", "Saldo", FT::BCD},
                                                            {"Descr_Instrucao_Bancaria", "Instrução Bancária", FT::String},
                                                            {"Razao_Social_Terceiro", "Terceiro", FT::String}});
    // Groups the thousands and keeps two decimals, so a balance of 1234.5 is shown with its final
    // zero.
    cdsFI_Bordero_Instrucao_Avulsa_Item.fieldByName(QStringLiteral("Titulo_Saldo"))->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    dsFI_Bordero_Instrucao_Avulsa_Item.setDataSet(&cdsFI_Bordero_Instrucao_Avulsa_Item);
    dbgItens = form.layout().add(QStringLiteral("dbgItens"), new vx::DBGrid(&dsFI_Bordero_Instrucao_Avulsa_Item), QStringLiteral("Títulos"));
    // Titles are added and removed through the popup menu, which sends commands or opens the
    // selector; typing in the grid would bypass both.
    dbgItens->setReadOnly(true);
    // Field names are plain ASCII, but the titles carry accents and are stored as UTF-8: read as
    // Latin-1, "Título" would come out garbled.
    const auto coluna = [](const char *campo, const char *titulo) { return vx::DBGridColumn{.fieldName = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo)}; };
    dbgItens->setColumns({coluna("ID_Bordero_Instrucao_Avulsa", "Bordero"), coluna("ID_Bordero_Instrucao_Avulsa_Item", "Item"),
                          coluna("Numero_Titulo", "Título"), coluna("Titulo_Saldo", "Saldo"), coluna("Razao_Social_Terceiro", "Terceiro"),
                          coluna("Descr_Instrucao_Bancaria", "Instrução Bancária"), coluna("Nome_Fantasia_Empresa", "Empresa")});
    pmItens = Menu_da_Grade(this, dbgItens, QStringLiteral("pmItens"));
    Excluir_Titulos = Item_do_Menu(pmItens, QStringLiteral("Excluir_Titulos"), QStringLiteral("&Excluir Títulos"), [this] { Excluir_TitulosClick(); });
    Incluir_Titulos = Item_do_Menu(pmItens, QStringLiteral("Incluir_Titulos"), QStringLiteral("&Incluir Títulos"), [this] { Incluir_TitulosClick(); });

    Linha_Total_e_Movimentos(form, gerado, cancelamento, 14);
    Grupo_Responsaveis(form, inclusao, envio);

    auto acoes = form.row();
    btnRemeter_Bordero_Instrucao_Bancaria = acoes.layout().button(QStringLiteral("btnRemeter_Bordero_Instrucao_Bancaria"), QStringLiteral("&Remeter Bordero"),
                                                                  [this] { btnRemeter_Bordero_Instrucao_BancariaClick(); });
    btnRefazer_Remessa_Bordero_Instrucao_Bancaria =
        acoes.layout().button(QStringLiteral("btnRefazer_Remessa_Bordero_Instrucao_Bancaria"), QStringLiteral("R&efazer Remessa"),
                              [this] { btnRefazer_Remessa_Bordero_Instrucao_BancariaClick(); });
    btnCancelar_Bordero_Instrucao_Bancaria = acoes.layout().button(QStringLiteral("btnCancelar_Bordero_Instrucao_Bancaria"), QStringLiteral("&Cancelar Remessa"),
                                                                   [this] { btnCancelar_Bordero_Instrucao_BancariaClick(); });
    acoes.stretch();

    Botao_Detalhes_do_Cancelamento(Too_padrao, [this] { btnCancelamento_DetalhesClick(); });

    // Must come after the controls are built, because displaying a row calls Mostrar_Bordero,
    // which dereferences the buttons and menu items without testing them for null.
    Ligar_Eventos_da_Lista();

    // The opening list is narrow: the current company, batches included by the current user, and
    // only those awaiting sending. Batches in another status are reached through the filter.
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Bordero_Instrucao_Avulsa"),
                   QStringLiteral("Select * From FI_Bordero_Instrucao_Avulsa Where ID_Empresa = %1 and ID_Resp_Inclusao = %2"
                                  " and ID_Status_Bordero_Instr_Avulsa = %3 Order By ID_Bordero_Instrucao_Avulsa")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual), vx::sqlNumber(Status_Avulsa::Aguardando_Envio)));
}

TfrmFI_Bordero_Instrucao_Avulsa::~TfrmFI_Bordero_Instrucao_Avulsa() = default;

// ---- Row display ----

void TfrmFI_Bordero_Instrucao_Avulsa::Mostrar_Bordero()
{
    // The titles are loaded first, because the visibility rules below ask whether the batch has
    // any.
    Procurar_Itens_Bordero_Instrucao_Avulsa();
    Atualizar_Edits();

    Mostrar_Capa();
    const int status = Status_do_Bordero();
    const bool aguardando = status == Status_Avulsa::Aguardando_Envio;
    const bool remetido = status == Status_Avulsa::Remetido;
    const bool com_itens = Com_Itens();
    // The status decides what is offered. A waiting batch without titles offers only the inclusion
    // of titles; with one title it also offers their exclusion and the remittance. A remitted
    // batch offers cancellation and the rewriting of its file, a cancelled one just the
    // cancellation details.
    btnCancelar_Bordero_Instrucao_Bancaria->setVisible(remetido);
    Incluir_Titulos->setVisible(aguardando);
    Excluir_Titulos->setVisible(aguardando && com_itens);
    btnRemeter_Bordero_Instrucao_Bancaria->setVisible(aguardando && com_itens);
    btnCancelamento_Detalhes->setVisible(status == Status_Avulsa::Cancelado);
    // This condition is built from negatives, which would also hold with no batch on screen, hence
    // the test for a current record. Any status other than waiting or cancelled qualifies, not
    // just the remitted one.
    btnRefazer_Remessa_Bordero_Instrucao_Bancaria->setVisible(Registro_Atual() && !aguardando && status != Status_Avulsa::Cancelado);
}

// Runs two queries on the same batch number, one for the grid rows and one for the total, so both
// must be repeated whenever titles are added or removed.
void TfrmFI_Bordero_Instrucao_Avulsa::Procurar_Itens_Bordero_Instrucao_Avulsa()
{
    const QString bordero = vx::sqlNumber(Inteiro("ID_Bordero_Instrucao_Avulsa"));
    // The inner join drops an item whose title does not exist, while the left joins keep an item
    // that lacks a company, instruction or third party and leave that column null. Title 1234 with
    // instalment 2 reads as 1234/2.
    Reabrir_Tabela(cdsFI_Bordero_Instrucao_Avulsa_Item,
                   QStringLiteral("Select A.ID_Bordero_Instrucao_Avulsa, A.ID_Bordero_Instrucao_Avulsa_Item, A.ID_Titulo, E.Nome_Fantasia_Empresa,"
                                  " T.FI_Numero_Titulo + '/' + T.FI_Parcela_Titulo As Numero_Titulo, T.Titulo_Saldo, I.Descr_Instrucao_Bancaria,"
                                  " C.Razao_Social As Razao_Social_Terceiro"
                                  "  From FI_Bordero_Instrucao_Avulsa_Item A"
                                  "  Inner Join FI_Bordero_Instrucao_Avulsa B On B.ID_Bordero_Instrucao_Avulsa = A.ID_Bordero_Instrucao_Avulsa"
                                  "  Inner Join FI_Titulo T On T.ID_Titulo = A.ID_Titulo"
                                  "  Left Join PG_Empresa E On E.ID_Empresa = B.ID_Empresa"
                                  "  Left Join FI_Instrucao_Bancaria I On I.ID_Instrucao_Bancaria = A.ID_Instrucao_Bancaria"
                                  "  Left Join PG_Terceiro C On C.ID_Terceiro = T.ID_Terceiro"
                                  "  Where A.ID_Bordero_Instrucao_Avulsa = %1"
                                  "  Order By A.ID_Bordero_Instrucao_Avulsa_Item")
                       .arg(bordero));
    // Decimal 18,2: the sum read with its cents; no items sum to 0.
    const vx::Decimal total =
        vx::replyDecimal(Select_Generico_Valor_SFI(QStringLiteral("Select Sum(T.Titulo_Saldo) From FI_Bordero_Instrucao_Avulsa_Item A, FI_Titulo T"
                                                                  "  Where A.ID_Bordero_Instrucao_Avulsa = %1 and T.ID_Titulo = A.ID_Titulo")
                                                       .arg(bordero)))
            .value_or(vx::Decimal());
    // Unlike the grid column, this mask has no thousands separator: 1234.5 is shown with two
    // decimals and its digits unbroken.
    edtVlr_Total->setText(vx::formatFloat(QStringLiteral("#####0.00"), total));
}

void TfrmFI_Bordero_Instrucao_Avulsa::Atualizar_Edits()
{
    const qint64 conta = Inteiro("ID_Conta");
    // Without an account the server is not asked and an empty row is passed on. Otherwise the
    // column order matters: account, account group, who included the batch, who sent it. The left
    // join still returns the account when it has no group. The four values go in one arg call,
    // which matches them by number, so %3 may stand before %1 in the text.
    Mostrar_Textos_da_Conta(conta <= 0 ? Vetor_Dinamico_Padrao()
                                       : Select_Generico_Linha_SFI(QStringLiteral("Select B.Descr_Conta, C.Descr_Conta_Grupo,"
                                                                                  " (Select D.Descricao_Entidade From CA_Entidade D Where D.ID_Entidade = %3),"
                                                                                  " (Select E.Descricao_Entidade From CA_Entidade E Where E.ID_Entidade = %4)"
                                                                                  "  From FI_Conta B Left Join FI_Conta_Grupo C On C.ID_Conta_Grupo = B.ID_Conta_Grupo"
                                                                                  "  Where B.ID_Empresa = %1 and B.ID_Conta = %2")
                                                                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(conta),
                                                                            vx::sqlNumber(Inteiro("ID_Resp_Inclusao")), vx::sqlNumber(Inteiro("ID_Resp_Envio")))));
}

// ---- Header ----

void TfrmFI_Bordero_Instrucao_Avulsa::btnProcura_ContaClick()
{
    // Two conditions must hold before the field is written: an account was actually chosen, and
    // the batch is being edited. Closing the search without a choice leaves the account as it was.
    if (const std::optional<int> conta = Escolher_Conta_do_Bordero(this); conta && cdsFI_Bordero_Instrucao_Avulsa.isEditing())
        cdsFI_Bordero_Instrucao_Avulsa.fieldByName(QStringLiteral("ID_Conta"))->setAsInteger(*conta);
    // Runs in either case, so the account and group names on screen follow the field's current
    // value.
    Exibir_Bordero();
}

void TfrmFI_Bordero_Instrucao_Avulsa::Excluir_Bordero()
{
    // The status is tested before the command is built; the text is the message for a batch that
    // cannot be deleted.
    if (!Aguardando_Envio(QStringLiteral("Borderô de Instrução Avulsa em Status que Impede sua Exclusão!")))
        return;
    QDomDocument comando;
    // The same command name also removes a single title in Excluir_TitulosClick. Here only the
    // batch number is sent, so the whole batch is meant; adding an item number would change the
    // meaning.
    Criar_Raiz_XML(comando, QStringLiteral("excluir_fi_bordero_instrucao_avulsa"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_bordero_instrucao_avulsa"), QString::number(Inteiro("ID_Bordero_Instrucao_Avulsa")));
    Comando_Avulso_Aceito(comando);
    // Reloaded even after a refusal, so the list shows what the server really holds.
    Refresh_FI_Bordero(false);
}

void TfrmFI_Bordero_Instrucao_Avulsa::btnFiltrarClick()
{
    QString filtro;
    // The search window is opened by its registered name, so its class is not needed here. Its
    // filter is read from a dynamic property inside the callback, while the window is at hand; a
    // property never set yields an empty text.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_FI_Bordero_Instrucao_Avulsa"), this, {},
                                        [&](QWidget &w) { filtro = w.property("sSQL_Filtro").toString(); });
    Recarregar_com_Filtro(filtro);
}

// ---- Titles ----

void TfrmFI_Bordero_Instrucao_Avulsa::Incluir_TitulosClick()
{
    if (!Titulos_Podem_Ser_Incluidos())
        return;
    TfrmFI_Bordero_Instrucao_Avulsa_Item seletor(this);
    // The selector does not read this form's dataset for these values: all four keys must be set
    // before it is shown modally.
    seletor.ID_Bordero_Instrucao_Avulsa = Inteiro("ID_Bordero_Instrucao_Avulsa");
    seletor.ID_Especie_Titulo = Inteiro("ID_Especie_Titulo");
    seletor.ID_Empresa = Inteiro("ID_Empresa");
    seletor.ID_Conta = Inteiro("ID_Conta");
    vx::showModal(seletor);
    // The dialog's result is not examined, since the display is refreshed however it was closed.
    Exibir_Bordero();
}

void TfrmFI_Bordero_Instrucao_Avulsa::Excluir_TitulosClick()
{
    if (!Com_Itens())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("excluir_fi_bordero_instrucao_avulsa"));
    // Both numbers come from the grid's current row, so one title is removed per call. The item
    // number is what sets this apart from deleting the whole batch.
    for (const char *campo : {"ID_Bordero_Instrucao_Avulsa", "ID_Bordero_Instrucao_Avulsa_Item"})
        Adicionar_Elemento_XML(comando, QString::fromLatin1(campo),
                               QString::number(cdsFI_Bordero_Instrucao_Avulsa_Item.fieldByName(QString::fromLatin1(campo))->asInteger()));
    Comando_Avulso_Aceito(comando);
    // Only the titles and the total: the header stays as it is.
    Procurar_Itens_Bordero_Instrucao_Avulsa();
    // Read after the reload: removing the last title hides both options, while a refused removal
    // leaves the title listed and the options visible.
    const bool com_itens = !cdsFI_Bordero_Instrucao_Avulsa_Item.isEmpty();
    Excluir_Titulos->setVisible(com_itens);
    btnRemeter_Bordero_Instrucao_Bancaria->setVisible(com_itens);
}

// ---- Remittance ----

QString TfrmFI_Bordero_Instrucao_Avulsa::Sugere_Nome_Arquivo_Remessa()
{
    // The species goes through the same mapping as in Verificar_Tamanho_Nome_Endereco, so the
    // suggested name and the size check refer to the same bank layout.
    return sdNome_Sugerido_Arquivo_Remessa.Sugere_Nome_Arquivo_Remessa(this, QLatin1Char('A'), int(Inteiro("ID_Empresa")), int(Inteiro("ID_Conta")),
                                                                       Especie_Layout_da_Instrucao_Avulsa(int(Inteiro("ID_Especie_Titulo"))));
}

// True is the bad outcome here: the title's name or address exceeds the layout. The caller stops
// on true.
bool TfrmFI_Bordero_Instrucao_Avulsa::Verificar_Tamanho_Nome_Endereco(int ID_Titulo)
{
    // The bank's remittance layout of the species the batch's titles stand for, whatever the
    // account's group: no batch number of the remittance batches is given.
    Bordero_do_Filtro bordero;
    bordero.ID_Especie_Titulo = int(Inteiro("ID_Especie_Titulo"));
    bordero.ID_Empresa_Bordero = int(Inteiro("ID_Empresa"));
    bordero.ID_Conta_Bordero = int(Inteiro("ID_Conta"));
    bordero.ID_Especie_Banco_Layout = Especie_Layout_da_Instrucao_Avulsa(bordero.ID_Especie_Titulo);
    // The leading :: is required. Inside the class the plain name finds this two-step method,
    // which hides the free function of the same name.
    return ::Verificar_Tamanho_Nome_Endereco(bordero, ID_Titulo);
}

// Here true means all titles fit, the reverse of the per-title check. It stops at the first title
// that does not fit, leaving the grid on that row with a message; an empty list passes. The walk
// moves the dataset's cursor, so code after it cannot count on the row the user had selected.
bool TfrmFI_Bordero_Instrucao_Avulsa::Verificar_Tamanhos_dos_Titulos()
{
    for (cdsFI_Bordero_Instrucao_Avulsa_Item.first(); !cdsFI_Bordero_Instrucao_Avulsa_Item.eof(); cdsFI_Bordero_Instrucao_Avulsa_Item.next()) {
        // Reads whichever row the loop is on, so the number in the message belongs to the title
        // just tested.
        const auto campo = [this](const char *nome) { return cdsFI_Bordero_Instrucao_Avulsa_Item.fieldByName(QString::fromLatin1(nome)); };
        if (Verificar_Tamanho_Nome_Endereco(int(campo("ID_Titulo")->asInteger()))) {
            vx::information(QStringLiteral("Título ") + campo("Numero_Titulo")->asString().trimmed()
                            + QStringLiteral(" não pode ser Remetido, Razão Social ou Endereço excedem tamanho definido no Layout Bancário"));
            return false;
        }
    }
    return true;
}

bool TfrmFI_Bordero_Instrucao_Avulsa::Gerar_Arquivo_de_Remessa(int Numero_do_Bordero)
{
    ID_Bordero = Numero_do_Bordero;
    // The check comes first and short-circuits: one oversized title and no file is written. The
    // path must already have been chosen, as it is taken from the member and not from a parameter.
    return Verificar_Tamanhos_dos_Titulos() && ::Gerar_Arquivo_de_Remessa(this, Numero_do_Bordero, Nome_Sugerido_Arquivo_Remessa, true);
}

void TfrmFI_Bordero_Instrucao_Avulsa::btnRemeter_Bordero_Instrucao_BancariaClick()
{
    if (!Aguardando_Remessa())
        return;
    // The question comes before the file dialog, so declining it costs the user no further step.
    if (!vx::confirm(QStringLiteral("Deseja Remeter este Borderô de Instrução Avulsa?")))
        return;
    if (!Escolher_Arquivo_de_Remessa())
        return;
    // Trimmed before it is copied into the remittance data below, so stray spaces around the path
    // do not become part of the file name.
    Nome_Sugerido_Arquivo_Remessa = Nome_Sugerido_Arquivo_Remessa.trimmed();
    ID_Bordero = int(Inteiro("ID_Bordero_Instrucao_Avulsa"));
    // Checked before the remittance starts, so a title too long for the layout stops the batch
    // while it is still waiting and no command has been sent.
    if (!Verificar_Tamanhos_dos_Titulos())
        return;
    TRemessa_do_Bordero remessa;
    remessa.Numero_do_Bordero = ID_Bordero;
    remessa.Instrucao_Avulsa = true;
    remessa.Arquivo = Nome_Sugerido_Arquivo_Remessa;
    remessa.Exigir_Movimento = false;
    remessa.Mensagem_de_Erro = QStringLiteral("Erro no processamento do Borderô, verifique");
    Remeter_Bordero(this, remessa,
                    Comando_de_Remessa(QStringLiteral("remeter_fi_bordero_instrucao_avulsa"), QStringLiteral("id_bordero_instrucao_avulsa"), ID_Bordero));
    // Runs whatever the outcome, because a remitted batch has a new status and with it a different
    // set of buttons.
    Refresh_FI_Bordero(false);
}

void TfrmFI_Bordero_Instrucao_Avulsa::btnRefazer_Remessa_Bordero_Instrucao_BancariaClick()
{
    if (!Registro_Atual())
        return;
    if (!Escolher_Arquivo_de_Remessa())
        return;
    // Builds no remittance command: only the file is written again, under the path just chosen.
    // The size check is repeated inside this call, since names and addresses may have changed
    // since the first remittance.
    Gerar_Arquivo_de_Remessa(int(Inteiro("ID_Bordero_Instrucao_Avulsa")));
}

// ---- Cancellation ----

bool TfrmFI_Bordero_Instrucao_Avulsa::Verificar_Titulos_Fora_do_Banco()
{
    // Counts the batch's titles whose present company or account differs from the batch's own. For
    // a batch of company 1 and account 10, a title now in account 12 counts, giving 1 and so true.
    // An answer that is not a number converts to 0 and gives false.
    return Select_Generico_Valor_SFI(QStringLiteral("Select Count(*) From FI_Bordero_Instrucao_Avulsa_Item B, FI_Titulo A"
                                                    "  Where B.ID_Bordero_Instrucao_Avulsa = %1 and A.ID_Titulo = B.ID_Titulo"
                                                    "    and (A.ID_Empresa_Conta <> %2 or A.ID_Conta <> %3)")
                                         .arg(vx::sqlNumber(Inteiro("ID_Bordero_Instrucao_Avulsa")), vx::sqlNumber(Inteiro("ID_Empresa")),
                                              vx::sqlNumber(Inteiro("ID_Conta"))))
               .trimmed()
               .toInt() > 0;
}

void TfrmFI_Bordero_Instrucao_Avulsa::btnCancelar_Bordero_Instrucao_BancariaClick()
{
    // An absent value means the cancellation is not to proceed, and nothing is sent. It is
    // distinct from a reason that is present but blank, which this test lets through.
    const std::optional<QString> motivo = Motivo_do_Cancelamento_do_Bordero();
    if (!motivo)
        return;
    const QDomDocument comando = Comando_de_Cancelamento(QStringLiteral("cancelar_fi_bordero_instrucao_avulsa"), QStringLiteral("id_bordero_instrucao_avulsa"), Inteiro("ID_Bordero_Instrucao_Avulsa"), *motivo);
    Comando_Avulso_Aceito(comando);
    Refresh_FI_Bordero(false);
}

void registerWindows_UfrmFI_Bordero_Instrucao_Avulsa()
{
    // The name is the key by which the window registry finds this form, as btnFiltrarClick does
    // for its search window, so changing the text breaks whoever opens it by name.
    vx::registerWindow<TfrmFI_Bordero_Instrucao_Avulsa>(QStringLiteral("TfrmFI_Bordero_Instrucao_Avulsa"));
}
