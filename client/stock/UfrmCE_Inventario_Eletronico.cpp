/*
 * Keeps the register of electronic inventories and takes each one from registration to its result
 * workbooks. The phase is not stored: it is read from the two dates of the current row, and
 * Habilitar_por_Estado derives from them which buttons and groups are usable after every scroll or
 * reload. The server starts an inventory through a command, while closing is an ordinary edit that
 * fills Data_Final and is confirmed like any other. Both workbooks go through
 * Gerar_Pasta_de_Trabalho, which owns the file and lends it to the writers through Excel and
 * Excel_Planilha_de_Trabalho. The writers record the cell addresses of their totals in fields, so
 * sheets whose formulas use them must be written later.
 */
#include "client/stock/UfrmCE_Inventario_Eletronico.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Grupos_Produto.h"
#include "client/stock/Inventario_Eletronico.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/format/Format.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/WindowRegistry.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QVariantList>

namespace Cadastro_Inventario_Eletronico {

// Third-party types offered as owners of the lots (2 is preselected).
constexpr int kTipoTerceiroPadrao = 2;
// Handed to the search window as a property, which is why it is a variant list and not a plain
// array.
const QVariantList kTiposTerceiro = {2, 3};

// Spreadsheet files carry the invariant number formats: "#.##0,000_);(#.##0,000)" and
// "R$ #.##0,00_);(R$ #.##0,00)" as a spreadsheet program shows them in Brazil.
const QString kFormatoQuantidade = QStringLiteral("#,##0.000_);(#,##0.000)");
// The quoted part is literal text, and the section after the semicolon formats negative numbers,
// so -1234.5 appears in parentheses instead of with a minus sign. The "_)" keeps positive numbers
// aligned with them.
const QString kFormatoValor = QStringLiteral("\"R$ \"#,##0.00_);(\"R$ \"#,##0.00)");

// Builds an address from a column letter and a 1-based row: celula("C", 12) is "C12".
QString celula(const QString &coluna, int linha) { return coluna + QString::number(linha); }

// The company's name enters the file name: characters a file name cannot hold become "-".
QString nomeDeArquivo(QString texto)
{
    // Compiled once and reused. Each forbidden or control character becomes one dash, so "A/B: C"
    // turns into "A-B- C".
    static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    return texto.replace(proibidos, QStringLiteral("-"));
}

// The summary's initial balance: every snapshot row of the inventory that has its lot.
QString Sql_Resumo(const QString &Inventario)
{
    return QStringLiteral("Select Sum(S.Saldo_Inventario) as Toneladas, "
                          "Round(Sum(L.Custo_Unitario_Aquisicao * S.Saldo_Inventario), 2) as Valores "
                          "From CE_Inventario_Saldo S Inner Join CE_Lote L On L.ID_Empresa = S.ID_Empresa "
                          "And L.Serie_Lote = S.Serie_Lote And L.ID_Lote = S.ID_Lote Where S.ID_Inventario = %1")
        .arg(Inventario);
}

// Null reads as 0, so callers can test an optional id with a single "> 0".
int inteiro(const vx::Field *f) { return f->isNull() ? 0 : int(f->asInteger()); }

} // namespace Cadastro_Inventario_Eletronico

using namespace Cadastro_Inventario_Eletronico;

// The order matters. The lookup lists are bound before FormActivate opens them, and the dataset
// events are attached only after the buttons and groups exist, because the handlers use those
// controls without checking them.
TfrmCE_Inventario_Eletronico::TfrmCE_Inventario_Eletronico(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_Eletronico"));
    setWindowTitle(QStringLiteral("Inventário Eletrônico"));
    // A key acts only while its toolbar button is enabled (Ctrl+I while editing inserts nothing).
    Atalhos_Somente_Habilitados = true;

    cdsCE_Grupo_Produto.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"));
    cdsCE_Subgrupo_Produto.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_SubGrupo_Produto"));
    // Called directly so that the lookups already have their lists when the form is built, without
    // waiting for the window to become active.
    FormActivate();
    // One working dataset serves all the worksheet queries in turn. Each Reabrir_Tabela replaces
    // the rows of the previous one, so a block must be written completely before the next query.
    cdsAuxiliar.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Movimento_Lote"));

    auto form = Formulario(cdsCE_Inventario_Eletronico);
    form.edit({"ID_Inventario", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    dbedtDescricao_do_Inventario = form.edit({"Descricao_do_Inventario", "Descrição Inventário", vx::FieldType::String, 50});

    auto datas = form.group(QStringLiteral("grpData_do_Inventario"), QStringLiteral("Data do Inventário")).row();
    datas.control({"Data_Inicial", "Inicial", vx::FieldType::DateTime}, QStringLiteral("dbdt"), new vx::DBDateTimeEdit);
    datas.layout().label(QStringLiteral("lblAte"), QStringLiteral("até"));
    datas.control({"Data_Final", "Final", vx::FieldType::DateTime}, QStringLiteral("dbdt"), new vx::DBDateTimeEdit);
    grpData_do_Inventario = findChild<QGroupBox *>(QStringLiteral("grpData_do_Inventario"));
    // The dates are shown but not typed: the server stamps the first and
    // btnEncerrar_InventarioClick the second. Habilitar_por_Estado never enables this group.
    grpData_do_Inventario->setEnabled(false);

    auto proprietario = form.group(QStringLiteral("grpProprietario_Lote"), QStringLiteral("Proprietário do Lote")).row();
    form.field({"ID_Proprietario_Lote", "Proprietário do Lote", vx::FieldType::Integer});
    // This edit is not tied to the dataset. It shows the owner's name, while the field
    // ID_Proprietario_Lote holds the id, so the code must refresh it whenever the row changes.
    edtProprietario_Lote =
        proprietario.layout().add<QLineEdit>(QStringLiteral("edtProprietario_Lote"), nullptr, QStringLiteral("Proprietário do Lote"));
    // The name comes only from the search or from the stored id; typed text would have no id
    // behind it.
    edtProprietario_Lote->setReadOnly(true);
    btnProprietario_Lote = proprietario.layout().button(QStringLiteral("btnProprietario_Lote"), QStringLiteral("..."),
                                                         [this] { btnProprietario_LoteClick(); });
    grpProprietario_Lote = findChild<QGroupBox *>(QStringLiteral("grpProprietario_Lote"));

    auto produto = form.group(QStringLiteral("grpProduto"), QStringLiteral("Produto"));
    dblkpGrupo_Produto = produto.lookup({"ID_Grupo_Produto", "Grupo do Produto", vx::FieldType::Integer}, cdsCE_Grupo_Produto,
                                        "ID_Grupo_Produto", "Descricao_Grupo_Produto", QStringLiteral("dblkpGrupo_Produto"));
    dblkpSubGrupo_Produto = produto.lookup({"ID_SubGrupo_Produto", "SubGrupo do Produto", vx::FieldType::Integer},
                                           cdsCE_Subgrupo_Produto, "ID_SubGrupo_Produto", "Descricao_SubGrupo_Produto",
                                           QStringLiteral("dblkpSubGrupo_Produto"));
    grpProduto = findChild<QGroupBox *>(QStringLiteral("grpProduto"));

    auto fases = form.row();
    auto inicial = fases.layout().group(QStringLiteral("grpFase_Inicial"), QStringLiteral("Fase Inicial"));
    btnProcessar_Lista_Inicial = inicial.button(QStringLiteral("btnProcessar_Lista_Inicial"), QStringLiteral("Processar Lista Inicial"),
                                                [this] { btnProcessar_Lista_InicialClick(); });
    btnGerar_Lista_Inicial_Excel = inicial.button(QStringLiteral("btnGerar_Lista_Inicial_Excel"),
                                                  QStringLiteral("Gerar Lista Inicial - Excel"),
                                                  [this] { btnGerar_Lista_Inicial_ExcelClick(); });
    auto final = fases.layout().group(QStringLiteral("grpFase_Final"), QStringLiteral("Fase Final"));
    btnEncerrar_Inventario = final.button(QStringLiteral("btnEncerrar_Inventario"), QStringLiteral("Encerrar Inventário"),
                                          [this] { btnEncerrar_InventarioClick(); });
    btnGerar_Lista_Final_Excel = final.button(QStringLiteral("btnGerar_Lista_Final_Excel"), QStringLiteral("Gerar Lista Final - Excel"),
                                              [this] { btnGerar_Lista_Final_ExcelClick(); });
    grpFase_Inicial = findChild<QGroupBox *>(QStringLiteral("grpFase_Inicial"));
    grpFase_Final = findChild<QGroupBox *>(QStringLiteral("grpFase_Final"));
    // They stay off until Habilitar_por_Estado has a row to judge.
    for (QPushButton *b : {btnProcessar_Lista_Inicial, btnGerar_Lista_Inicial_Excel, btnEncerrar_Inventario, btnGerar_Lista_Final_Excel})
        b->setEnabled(false);
    form.stretch();

    // Both events end in Habilitar_por_Estado, so a new row and a move to another row set the
    // buttons by the same rules.
    cdsCE_Inventario_Eletronico.afterInsert = [this](vx::ClientDataSet &) { cdsCE_Inventario_EletronicoAfterInsert(); };
    cdsCE_Inventario_Eletronico.afterScroll = [this](vx::ClientDataSet &) { cdsCE_Inventario_EletronicoAfterScroll(); };
    // Rows without a closing date (registered or in progress) come first.
    Abrir_Cadastro("SCE", "dspCE_Inventario",
                   QStringLiteral("Select * From CE_Inventario Where ID_Empresa = %1 Order By Data_Final")
                       .arg(QString::number(frmMain->Empresa_Atual)));
    // Called once by hand so that the owner and the buttons match the first row, or the empty
    // list, when the window appears.
    cdsCE_Inventario_EletronicoAfterScroll();
}

// ---------------------------------------------------------------- handlers

void TfrmCE_Inventario_Eletronico::changeEvent(QEvent *event)
{
    TfrmPadraoCadastro::changeEvent(event);
    // Qt sends this event both when activation is gained and when it is lost; the second test
    // keeps only the gain. The lists are then read again, so groups registered meanwhile in
    // another window appear.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        vx::guarded([this] { FormActivate(); });
}

// The lookups' lists: every product group but the non-productive one, every subgroup.
void TfrmCE_Inventario_Eletronico::FormActivate()
{
    Reabrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("Select * From CE_Grupo_Produto Where ID_Grupo_Produto <> %1")
                                            .arg(Grupos_Produto::kGrupoImprodutivos));
    // The subgroup list does not depend on the group chosen, so changing the group does not reopen
    // it.
    Reabrir_Tabela(cdsCE_Subgrupo_Produto, QStringLiteral("Select * From CE_SubGrupo_Produto"));
}

// A company has at most one inventory not finished, a registered one that was never
// processed included.
void TfrmCE_Inventario_Eletronico::btnIncluirClick()
{
    // The query answers with a count as text. "1" blocks the inclusion; "0" or a blank answer lets
    // it go on.
    const QString abertos =
        Select_Generico_Valor_SCE(Inventario_Eletronico::Sql_Inventarios_Nao_Finalizados(frmMain->Empresa_Atual));
    if (vx::strToIntDef(abertos.trimmed(), 0) > 0) {
        vx::information(QStringLiteral("Existe um Inventário Não Finalizado. Inclusão Não Permitida!!"));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmCE_Inventario_Eletronico::cdsCE_Inventario_EletronicoAfterInsert()
{
    // The company is hidden on the form, so it is filled here for every new record.
    cdsCE_Inventario_Eletronico.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    // Clears the owner left by the row shown before, which btnconfirmarClick would otherwise write
    // into the new record.
    ID_Proprietario_Lote = 0;
    edtProprietario_Lote->clear();
    Habilitar_por_Estado();
}

// The owner is kept in the public field until the record is confirmed; a search closed
// without a choice clears it (an owner already stored stays).
void TfrmCE_Inventario_Eletronico::btnProprietario_LoteClick()
{
    // Set only by the second callback, so it tells a search that never opened from one closed
    // without a choice. In the first case the current owner must remain as it is. The locals are
    // captured by reference and read right after the call.
    bool aberta = false;
    int escolhido = 0;
    QString razaoSocial;
    // The search belongs to the general registers: inputs and outputs travel as properties.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &procura) {
            procura.setProperty("Vetor_ID_Tipo_Terceiro", kTiposTerceiro);
            procura.setProperty("ID_Tipo_Terceiro_Padrao", kTipoTerceiroPadrao);
        },
        [&](QWidget &procura) {
            aberta = true;
            escolhido = procura.property("ID_Terceiro_Selecionado").toInt();
            razaoSocial = procura.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    if (!aberta)
        return; // the search is not available
    // The dataset is not touched here. Choosing 15 sets the field and the name, and the id reaches
    // the record in btnconfirmarClick; a 0 there writes nothing.
    if (escolhido != 0) {
        ID_Proprietario_Lote = escolhido;
        edtProprietario_Lote->setText(razaoSocial.trimmed());
    } else {
        ID_Proprietario_Lote = 0;
        edtProprietario_Lote->clear();
    }
}

void TfrmCE_Inventario_Eletronico::btnconfirmarClick()
{
    // When the control being edited does not yield its value, nothing is confirmed and the record
    // stays in editing.
    if (!Gravar_Controle_Atual())
        return;
    focusNextChild();
    if (ID_Proprietario_Lote > 0 && Editando()) {
        vx::Field *proprietario = cdsCE_Inventario_Eletronico.fieldByName(QStringLiteral("ID_Proprietario_Lote"));
        // The field is written only when the id differs. With a stored null, read as 0, and 15
        // chosen, the row is put in edit and receives 15; with 15 already stored, the row is not
        // marked as changed.
        if (inteiro(proprietario) != ID_Proprietario_Lote) {
            Ds_padrao.edit();
            proprietario->setAsInteger(ID_Proprietario_Lote);
        }
    }
    // A change the server refused is not kept: the list shows what is stored, also when the
    // refusal came as an error of the connection (shown by the default handler afterwards).
    try {
        TfrmPadraoCadastro::btnconfirmarClick();
    } catch (...) {
        // The base version is called and not this class's own, which would reload the list a
        // second time. The edit is cancelled before the reload because the reload reopens the same
        // dataset.
        TfrmPadraoCadastro::btnCancelarClick();
        Atualizacao_OK = false;
        Recarregar_Inventarios();
        // Rethrows the same exception, so the caller still learns of the failure after the list
        // has been restored.
        throw;
    }
    // This is the refusal that comes without an exception: the flag is false and the record is
    // still being edited.
    if (!Atualizacao_OK && Editando())
        TfrmPadraoCadastro::btnCancelarClick();
    Recarregar_Inventarios();
}

void TfrmCE_Inventario_Eletronico::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // The reload ends in the scroll handler, which takes the owner from the stored row again. An
    // owner picked in the search but not confirmed is dropped this way.
    Recarregar_Inventarios();
}

// Deleting a started inventory would leave its snapshot and readings without it.
void TfrmCE_Inventario_Eletronico::btnExcluirClick()
{
    vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico;
    // A filled Data_Inicial is what marks an inventory as started. On an empty list the check is
    // skipped and the base class handles the click.
    if (!ds.isEmpty() && !ds.fieldByName(QStringLiteral("Data_Inicial"))->isNull()) {
        // Cleared so that code reading the flag afterwards does not take an earlier success for
        // this deletion.
        Atualizacao_OK = false;
        vx::information(QStringLiteral("Inventário já Iniciado. Exclusão Não Permitida!!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // After a deletion another row, or none, is current, so the owner and the buttons are worked
    // out again.
    if (Atualizacao_OK)
        cdsCE_Inventario_EletronicoAfterScroll();
}

void TfrmCE_Inventario_Eletronico::cdsCE_Inventario_EletronicoAfterScroll()
{
    // Emptied first, so a row without an owner, or an empty list, does not keep the name of the
    // previous row.
    ID_Proprietario_Lote = 0;
    edtProprietario_Lote->clear();
    vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico;
    if (ds.active() && !ds.isEmpty()) {
        const int proprietario = inteiro(ds.fieldByName(QStringLiteral("ID_Proprietario_Lote")));
        if (proprietario > 0) {
            ID_Proprietario_Lote = proprietario;
            edtProprietario_Lote->setText(Retornar_Razao_Social_Terceiro(proprietario));
        }
    }
    Habilitar_por_Estado();
}

// Reads the list again and returns to the same inventory. Confirming, cancelling and starting all
// end here, so the screen shows the stored state after each of them.
void TfrmCE_Inventario_Eletronico::Recarregar_Inventarios()
{
    vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico;
    // The key is copied out before the dataset is reopened. It stays null for a closed or empty
    // list and for a new record without a number, and then no row is looked for.
    const vx::Value atual =
        ds.active() && !ds.isEmpty() ? ds.fieldByName(QStringLiteral("ID_Inventario"))->value() : vx::Value();
    // Any other selection in use is given up: the list returns to the default statement, and the
    // current one is set to match.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(ds, Sentenca_SQL_Padrao);
    // When the remembered inventory is no longer in the list, the first row becomes current.
    if (!atual.isNull() && !ds.locate(QStringLiteral("ID_Inventario"), atual))
        ds.first();
    // Called explicitly so that owner and buttons are right even when the cursor ends on the same
    // row, whose dates may have changed on the server.
    cdsCE_Inventario_EletronicoAfterScroll();
}

// The server takes the snapshot and stamps the start; the reload shows the outcome (a
// record the server did not start stays registered).
void TfrmCE_Inventario_Eletronico::btnProcessar_Lista_InicialClick()
{
    // The question opens with no answer preselected as yes, since this window offers no way back
    // from a started inventory.
    if (!vx::confirmNoPreselected(QStringLiteral("Esta Operação Iniciará o Inventário. Continuar?")))
        return;
    const vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("processar_lista_inicial_ce_inventario"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_inventario"),
                           QString::number(inteiro(ds.fieldByName(QStringLiteral("ID_Inventario")))));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    // These three limit the scope and are optional: one that is null or 0 is left out of the
    // command. The tag is the column name in lower case, so ID_SubGrupo_Produto becomes
    // id_subgrupo_produto; renaming a column here would also change the command.
    for (const char *coluna : {"ID_Proprietario_Lote", "ID_Grupo_Produto", "ID_SubGrupo_Produto"}) {
        const int valor = inteiro(ds.fieldByName(QString::fromLatin1(coluna)));
        if (valor > 0)
            Adicionar_Elemento_XML(comando, QString::fromLatin1(coluna).toLower(), QString::number(valor));
    }
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // Done after a refusal as well as after a success, so the phase on screen never comes from
    // assumption.
    Recarregar_Inventarios();
}

void TfrmCE_Inventario_Eletronico::btnGerar_Lista_Inicial_ExcelClick()
{
    Gerar_Pasta_de_Trabalho(2, QStringLiteral("_Lista_Inicial"), [this] {
        // Scrap goes first although it is the second sheet: the grand total on the materials sheet
        // refers to the total cells that this call records.
        Gerar_Planilha_Lista_Inicial(true);
        Gerar_Planilha_Lista_Inicial(false);
    });
}

// Closing stamps the workstation's date and time.
void TfrmCE_Inventario_Eletronico::btnEncerrar_InventarioClick()
{
    // The permission is checked before the question, so a user without it is not asked to confirm.
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Encerrar_Inventario_Eletronico, false)) {
        vx::information(QStringLiteral("Você Não tem Acesso à esta Funcionalidade!!!"));
        return;
    }
    if (!vx::confirmNoPreselected(QStringLiteral("Esta Operação Encerrará o Inventário. Continuar?")))
        return;
    // Closing is an ordinary edit: the row is opened, receives its date and goes through this
    // class's own confirmation. If the server refuses, that path cancels the edit and reloads, so
    // the inventory stays in progress.
    TfrmPadraoCadastro::btnAlterarClick();
    cdsCE_Inventario_Eletronico.fieldByName(QStringLiteral("Data_Final"))->setAsDateTime(vx::now());
    btnconfirmarClick();
}

void TfrmCE_Inventario_Eletronico::btnGerar_Lista_Final_ExcelClick()
{
    // The four sheets are the missing lots, the electronic surplus, the surplus with manual labels
    // and the summary.
    Gerar_Pasta_de_Trabalho(4, QStringLiteral("_Resultado_Final"), [this] { Gerar_Planilha_Resultado_Final(); });
}

// ---------------------------------------------------------------- workbooks

void TfrmCE_Inventario_Eletronico::Gerar_Pasta_de_Trabalho(int Planilhas, const QString &Sufixo,
                                                          const std::function<void()> &Escrever)
{
    // The name is built from the month of the start, the company and the suffix: an inventory
    // started in March 2024 begins with "Inventario_032024_". Generating the same list again gives
    // the same name.
    const QDateTime inicio = cdsCE_Inventario_Eletronico.fieldByName(QStringLiteral("Data_Inicial"))->asDateTime();
    const QString arquivo = vx::systemPath(QStringLiteral("Inventario_") + vx::formatDateTime(QStringLiteral("mmyyyy"), inicio) +
                                           QStringLiteral("_") + nomeDeArquivo(frmMain->Texto_Painel(0)) + Sufixo +
                                           QStringLiteral(".xlsx"));
    vx::XlsxWorkbook pasta;
    // All sheets are created before anything is written, because the writers pick them by position
    // and not always from first to last.
    for (int i = 0; i < Planilhas; ++i)
        pasta.addSheet();
    // The sheets are written through Excel while this runs, however it ends.
    struct Escrita {
        // The workbook is a local variable, so both pointers would dangle after this method. The
        // guard is declared after the workbook and is therefore destroyed before it, also when a
        // query or a writer throws.
        TfrmCE_Inventario_Eletronico *janela;
        ~Escrita()
        {
            janela->Excel = nullptr;
            janela->Excel_Planilha_de_Trabalho = nullptr;
        }
    } escrita{this};
    Excel = &pasta;
    {
        // The wait message covers only the queries and the writing; it is gone before the file is
        // saved and the success message appears.
        Mensagem_Aguarde aguarde;
        Escrever();
        // Points back to the first sheet. Its own name is passed because Ativar_Planilha always
        // sets one.
        Ativar_Planilha(1, pasta.sheet(1).name());
    }
    // Written under a temporary name and renamed: a failure leaves no file behind.
    pasta.save(arquivo);
    vx::information(QStringLiteral("Arquivo gerado com sucesso!"));
    Abrir_pelo_Desktop(QUrl::fromLocalFile(arquivo));
}

// Selects the sheet that the formatting helpers and block writers use from now on. Positions start
// at 1, and Excel must be set, so it is only valid while Gerar_Pasta_de_Trabalho is running.
void TfrmCE_Inventario_Eletronico::Ativar_Planilha(int Posicao, const QString &Nome)
{
    Excel_Planilha_de_Trabalho = &Excel->sheet(Posicao);
    Excel_Planilha_de_Trabalho->setName(Nome);
}

// Gives the date as text for titles; the time of day is left out.
QString TfrmCE_Inventario_Eletronico::Data_Inventario(const QString &Campo) const
{
    return vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), cdsCE_Inventario_Eletronico.fieldByName(Campo)->asDateTime());
}

// Like the two helpers below, this acts on the sheet last selected by Ativar_Planilha, so a change
// of sheet in between moves its effect.
void TfrmCE_Inventario_Eletronico::Formatar_Negrito(const QString &Coluna, int Linha)
{
    Excel_Planilha_de_Trabalho->setBold(celula(Coluna, Linha));
}

// Changes only the look of the cell. The number itself keeps all its decimals, so totals are added
// from unrounded quantities.
void TfrmCE_Inventario_Eletronico::Formatar_Quantidade(const QString &Coluna, int Linha)
{
    Excel_Planilha_de_Trabalho->setNumberFormat(celula(Coluna, Linha), kFormatoQuantidade);
    Excel_Planilha_de_Trabalho->setAlignment(celula(Coluna, Linha), vx::XlsxAlign::Right);
}

void TfrmCE_Inventario_Eletronico::Formatar_Valor(const QString &Coluna, int Linha)
{
    Excel_Planilha_de_Trabalho->setNumberFormat(celula(Coluna, Linha), kFormatoValor);
    Excel_Planilha_de_Trabalho->setAlignment(celula(Coluna, Linha), vx::XlsxAlign::Right);
}

// Writes one of the two initial lists; the flag selects the sheet, the stock condition and which
// totals are produced. Both share the layout: title in row 1, headings in row 3, lots from row 4,
// and a total after a blank row.
void TfrmCE_Inventario_Eletronico::Gerar_Planilha_Lista_Inicial(bool Sucata)
{
    Ativar_Planilha(Sucata ? 2 : 1, Sucata ? QStringLiteral("Sucata") : QStringLiteral("Materiais"));
    vx::XlsxSheet &p = *Excel_Planilha_de_Trabalho;
    // r is the next free row and, after the loop, the row just below the last lot. The range and
    // total rows further down are calculated from it.
    int r = 4;
    p.setText(QStringLiteral("A1"), QStringLiteral("Lista de Saldos em Estoque - Inventário dia ") +
                                        Data_Inventario(QStringLiteral("Data_Inicial")) + QStringLiteral(" - ") + p.name());
    p.setFontSize(QStringLiteral("A1"), 12);
    p.merge(QStringLiteral("A1:I1"));
    const QStringList titulos = {QStringLiteral("Proprietário"), QStringLiteral("Tipo de Material"), QStringLiteral("Quantidade"),
                                 QStringLiteral("Valor"),        QStringLiteral("Lote"),             QStringLiteral("Descrição"),
                                 QStringLiteral("Almoxarifado"), QStringLiteral("Fornecedor"),       QStringLiteral("Localização")};
    for (int i = 0; i < titulos.size(); ++i) {
        // The address takes row and then column, both from 1, so the first heading lands in A3 and
        // the ninth in I3.
        const QString c = vx::XlsxWorkbook::address(3, i + 1);
        p.setText(c, titulos[i]);
        p.setBorders(c);
        p.setBold(c);
    }

    Inventario_Eletronico::Lista_Saldo lista;
    lista.Inventario = Inventario_Eletronico::Inventario(inteiro(cdsCE_Inventario_Eletronico.fieldByName(QStringLiteral("ID_Inventario"))));
    lista.ID_Empresa = inteiro(cdsCE_Inventario_Eletronico.fieldByName(QStringLiteral("ID_Empresa")));
    // The two conditions divide the work between the sheets; everything else in the query is the
    // same for both.
    lista.Condicao = Sucata ? Inventario_Eletronico::Saldo_Sucata() : Inventario_Eletronico::Saldo_no_Escopo();
    lista.Forma_Valor = Inventario_Eletronico::Valor::Arredondado;
    lista.Ordem = QStringLiteral("L.Descricao_Lote, Numero_de_Lote");
    Reabrir_Tabela(cdsAuxiliar, Inventario_Eletronico::Sql_Lista_Saldo(lista));
    // Reads from the current row at the time of the call, so the same lambda serves every turn of
    // the loop.
    const auto texto = [this](const char *campo) { return cdsAuxiliar.fieldByName(QString::fromLatin1(campo))->asString(); };
    for (cdsAuxiliar.first(); !cdsAuxiliar.eof(); cdsAuxiliar.next()) {
        p.setText(celula(QStringLiteral("A"), r), texto("Proprietario_do_Lote"));
        p.setText(celula(QStringLiteral("B"), r), texto("Descricao_Tipo_Produto"));
        // Quantities and values are passed as decimals and written as numbers, so the SUM formulas
        // below can add them.
        p.setNumber(celula(QStringLiteral("C"), r), cdsAuxiliar.fieldByName(QStringLiteral("Saldo_Inventario"))->asDecimal());
        Formatar_Quantidade(QStringLiteral("C"), r);
        p.setNumber(celula(QStringLiteral("D"), r), cdsAuxiliar.fieldByName(QStringLiteral("Valor_Atual"))->asDecimal());
        Formatar_Valor(QStringLiteral("D"), r);
        p.setText(celula(QStringLiteral("E"), r), texto("Numero_de_Lote"));
        p.setText(celula(QStringLiteral("F"), r), texto("Descricao_Lote"));
        p.setText(celula(QStringLiteral("G"), r), texto("Nome_Almoxarifado"));
        p.setText(celula(QStringLiteral("H"), r), texto("Fornecedor_do_Lote"));
        p.setText(celula(QStringLiteral("I"), r), texto("Descr_Localizacao"));
        ++r;
    }
    p.setBorders(QStringLiteral("A4:") + celula(QStringLiteral("I"), r - 1));

    // With three lots in rows 4 to 6, r ends at 7: the borders cover A4:I6, the total goes to row
    // 8 and adds C4:C6.
    const int total = r + 1;
    p.setText(celula(QStringLiteral("B"), total), QStringLiteral("Total"));
    Formatar_Negrito(QStringLiteral("B"), total);
    p.setFormula(celula(QStringLiteral("C"), total), QStringLiteral("=SUM(C4:C%1)").arg(r - 1));
    Formatar_Quantidade(QStringLiteral("C"), total);
    Formatar_Negrito(QStringLiteral("C"), total);
    p.setFormula(celula(QStringLiteral("D"), total), QStringLiteral("=SUM(D4:D%1)").arg(r - 1));
    Formatar_Valor(QStringLiteral("D"), total);
    Formatar_Negrito(QStringLiteral("D"), total);

    if (Sucata) {
        // Kept for the materials sheet, written next. In the example of three scrap lots this is
        // "C8" for the quantity and "D8" for the value.
        Endereco_Quantidade_Sucata = celula(QStringLiteral("C"), total);
        Endereco_Valor_Sucata = celula(QStringLiteral("D"), total);
    } else {
        // The grand total is two rows below the sheet's own total. With totals in row 8 on both
        // sheets it is in row 10 and reads "=C8+Sucata!C8". It is a formula, so correcting a
        // quantity on either sheet updates it.
        const int geral = r + 3;
        p.setText(celula(QStringLiteral("B"), geral), QStringLiteral("Total Geral"));
        Formatar_Negrito(QStringLiteral("B"), geral);
        p.setFormula(celula(QStringLiteral("C"), geral), QStringLiteral("=C%1+Sucata!%2").arg(total).arg(Endereco_Quantidade_Sucata));
        Formatar_Quantidade(QStringLiteral("C"), geral);
        Formatar_Negrito(QStringLiteral("C"), geral);
        p.setFormula(celula(QStringLiteral("D"), geral), QStringLiteral("=D%1+Sucata!%2").arg(total).arg(Endereco_Valor_Sucata));
        Formatar_Valor(QStringLiteral("D"), geral);
        Formatar_Negrito(QStringLiteral("D"), geral);
    }
    // Last step, because the widths depend on the contents of every row.
    p.autoFitColumns();
}

// Writes the four sheets of the closed inventory. The first three each record the address of their
// totals through Gravar_Linhas_Bloco, and the summary builds its formulas from those addresses, so
// it has to come last.
void TfrmCE_Inventario_Eletronico::Gerar_Planilha_Resultado_Final()
{
    const QString inventario =
        Inventario_Eletronico::Inventario(inteiro(cdsCE_Inventario_Eletronico.fieldByName(QStringLiteral("ID_Inventario"))));
    const int empresa = frmMain->Empresa_Atual;
    const QString inicio = Data_Inventario(QStringLiteral("Data_Inicial"));
    // Looks up the active sheet on each call and not when the lambda is created, so it can be used
    // again after every Ativar_Planilha.
    const auto titulo = [this](int linha, const QString &texto, const QString &ultima, bool negrito) {
        vx::XlsxSheet &p = *Excel_Planilha_de_Trabalho;
        p.setText(celula(QStringLiteral("A"), linha), texto);
        p.setFontSize(celula(QStringLiteral("A"), linha), 12);
        p.merge(celula(QStringLiteral("A"), linha) + QLatin1Char(':') + celula(ultima, linha));
        if (negrito)
            Formatar_Negrito(QStringLiteral("A"), linha);
    };
    // The two missing lists differ only in these three arguments. justificativa is an SQL
    // expression; it is given the name Justificativa because Gravar_Linhas_Bloco reads that column
    // whatever its source.
    const auto lista = [&](const QString &condicao, bool fornecedor, const QString &justificativa) {
        Inventario_Eletronico::Lista_Saldo l;
        l.Inventario = inventario;
        l.ID_Empresa = empresa;
        l.Condicao = condicao;
        l.Com_Fornecedor = fornecedor;
        l.Forma_Valor = Inventario_Eletronico::Valor::Arredondado;
        l.Colunas_Extras = justificativa + QStringLiteral(" as Justificativa");
        l.Ordem = QStringLiteral("L.Descricao_Lote, Numero_de_Lote");
        return Inventario_Eletronico::Sql_Lista_Saldo(l);
    };

    // Sheet 1: the lots confirmed missing, then those still missing.
    Ativar_Planilha(1, QStringLiteral("Geral"));
    titulo(1, QStringLiteral("Inventário dia ") + inicio, QStringLiteral("J"), false);
    titulo(3, QStringLiteral("Materiais Realmente Não Encontrados - Justificados"), QStringLiteral("J"), true);
    Gravar_Cabecalho_Bloco(4, false, false);
    Reabrir_Tabela(cdsAuxiliar, lista(Inventario_Eletronico::Confirmado_Nao_Encontrado(), false,
                                      Inventario_Eletronico::Justificativa()));
    // The returned row of the total places the second block. With three lots the first block fills
    // rows 5 to 7 and its total is in row 8; the next title goes to row 10, its headings to 11 and
    // its lots start at 12.
    const int total1 = Gravar_Linhas_Bloco(5, false, false);
    titulo(total1 + 2, QStringLiteral("Materiais - Faltas - Não Encontrados sem Justificativa"), QStringLiteral("J"), true);
    Gravar_Cabecalho_Bloco(total1 + 3, false, false);
    // Here the Justificativa column carries Nome_Fantasia, taken from the alias F of the query.
    // This is the one list that sets Com_Fornecedor.
    Reabrir_Tabela(cdsAuxiliar, lista(Inventario_Eletronico::Ainda_Nao_Encontrado(), true, QStringLiteral("F.Nome_Fantasia")));
    Gravar_Linhas_Bloco(total1 + 4, false, false);
    Excel_Planilha_de_Trabalho->autoFitColumns();

    // Sheet 2: the electronic surplus.
    Ativar_Planilha(2, QStringLiteral("Sobras"));
    titulo(1, QStringLiteral("SOBRAS - Inventário dia ") + inicio, QStringLiteral("F"), false);
    Gravar_Cabecalho_Bloco(4, false, true);
    Reabrir_Tabela(cdsAuxiliar, Inventario_Eletronico::Sql_Sobras_Eletronicas(inventario, empresa));
    // The flags select the columns and also which address fields receive the totals, so they must
    // match those given to the heading call.
    Gravar_Linhas_Bloco(5, false, true);
    Excel_Planilha_de_Trabalho->autoFitColumns();

    // Sheet 3: the surplus with hand-written labels.
    Ativar_Planilha(3, QStringLiteral("Sobras Manuais"));
    titulo(1, QStringLiteral("SOBRAS (Etiquetas Manuais) - Inventário dia ") + inicio, QStringLiteral("I"), false);
    Gravar_Cabecalho_Bloco(4, true, false);
    Reabrir_Tabela(cdsAuxiliar, Inventario_Eletronico::Sql_Sobras_Manuais(inventario, empresa,
                                                                          QStringLiteral("M.Descricao_do_Lote, M.Numero_do_Lote")));
    // Unit values start at zero on this sheet, so its value total is zero until they are typed.
    Gravar_Linhas_Bloco(5, true, false);
    Excel_Planilha_de_Trabalho->autoFitColumns();

    // Sheet 4: the summary. The missing totals enter negated, the surplus totals as they are.
    Ativar_Planilha(4, QStringLiteral("Resumo"));
    vx::XlsxSheet &p = *Excel_Planilha_de_Trabalho;
    p.setText(QStringLiteral("A1"), QStringLiteral("Resumo Inventário"));
    p.setFontSize(QStringLiteral("A1"), 14);
    p.merge(QStringLiteral("A1:C1"));
    Formatar_Negrito(QStringLiteral("A"), 1);
    p.setText(QStringLiteral("A3"), QStringLiteral("Realização: De ") + inicio + QStringLiteral(" à ") +
                                        Data_Inventario(QStringLiteral("Data_Final")));
    p.setFontSize(QStringLiteral("A3"), 12);
    p.merge(QStringLiteral("A3:C3"));
    p.setText(QStringLiteral("B5"), QStringLiteral("Tonelada"));
    p.setText(QStringLiteral("C5"), QStringLiteral("Valores"));
    p.setBold(QStringLiteral("B5:C5"));

    // The sums have no grouping, so the query gives a single row and no loop is needed.
    Reabrir_Tabela(cdsAuxiliar, Sql_Resumo(inventario));
    p.setText(QStringLiteral("A6"), QStringLiteral("Saldo Inicial"));
    p.setNumber(QStringLiteral("B6"), cdsAuxiliar.fieldByName(QStringLiteral("Toneladas"))->asDecimal());
    Formatar_Quantidade(QStringLiteral("B"), 6);
    p.setNumber(QStringLiteral("C6"), cdsAuxiliar.fieldByName(QStringLiteral("Valores"))->asDecimal());
    Formatar_Valor(QStringLiteral("C"), 6);
    p.setBorders(QStringLiteral("A6:C6"));

    // A row of the summary: its caption in A, the tonnes in B and the value in C.
    const auto linha = [&p](int n, const QString &rotulo, const QString &toneladas, const QString &valores) {
        p.setText(celula(QStringLiteral("A"), n), rotulo);
        p.setFormula(celula(QStringLiteral("B"), n), toneladas);
        p.setFormula(celula(QStringLiteral("C"), n), valores);
    };
    // The missing lists hold positive quantities. Turning the sign here lets the summary simply
    // add: a total of 5 in C8 gives "=Geral!C8 *  - 1", which is -5.
    const QString negado = QStringLiteral("=Geral!%1 *  - 1");
    p.setText(QStringLiteral("A8"), QStringLiteral("Ocorrências"));
    Formatar_Negrito(QStringLiteral("A"), 8);
    linha(9, QStringLiteral("Materiais Realmente Não Encontrados - Justificados"),
          negado.arg(Endereco_Quantidade_Materiais_Realmente_Nao_Encontrados_Justificados),
          negado.arg(Endereco_Valor_Materiais_Realmente_Nao_Encontrados_Justificados));
    linha(10, QStringLiteral("Materiais - Faltas - Não Encontrados sem Justificativa"),
          negado.arg(Endereco_Quantidade_Materiais_Faltas_Nao_Encontrados_sem_Justificativa),
          negado.arg(Endereco_Valor_Materiais_Faltas_Nao_Encontrados_sem_Justificativa));
    p.setBorders(QStringLiteral("A9:C10"));
    // Adds the two rows above it, both already negative, so the difference is the whole shortage
    // with a minus sign.
    linha(11, QStringLiteral("Diferença"), QStringLiteral("=B9+B10"), QStringLiteral("=C9+C10"));
    p.setBorders(QStringLiteral("B11:C11"));
    // Compares the shortage with the initial balance in row 6. A difference of -5 on a balance of
    // 200 gives -2.5, already as a percentage, so the cell needs no percent format.
    linha(13, QStringLiteral("Diferença percentual Saldo Inicial versus Itens não Encontrados"),
          QStringLiteral("=((B11 * 100) / B6)"), QStringLiteral("=((C11 * 100) / C6)"));

    p.setText(QStringLiteral("A15"), QStringLiteral("Sobras"));
    Formatar_Negrito(QStringLiteral("A"), 15);
    // The sheet name contains a space, so the formula must have it in quotes. As a reference and
    // not a copied number, it follows the unit values typed later on that sheet.
    linha(16, QStringLiteral("Sobras já confirmadas - Etiquetas manuais"),
          QStringLiteral("='Sobras Manuais'!") + Endereco_Quantidade_Sobras_Etiquetas_Manuais,
          QStringLiteral("='Sobras Manuais'!") + Endereco_Valor_Sobras_Etiquetas_Manuais);
    p.setBorders(QStringLiteral("A16:C16"));
    linha(17, QStringLiteral("Sobras Eletrônicas"), QStringLiteral("='Sobras'!") + Endereco_Quantidade_Sobras_Eletronicas,
          QStringLiteral("='Sobras'!") + Endereco_Valor_Sobras_Eletronicas);
    p.setBorders(QStringLiteral("A17:C17"));
    linha(18, QStringLiteral("Diferença"), QStringLiteral("=B16+B17"), QStringLiteral("=C16+C17"));
    p.setBorders(QStringLiteral("B18:C18"));
    // Shortage and surplus have opposite signs here: -5 missing and 2 left over give -3.
    linha(20, QStringLiteral("Resultado:"), QStringLiteral("=B11 + B18"), QStringLiteral("=C11 + C18"));
    p.autoFitColumns();
}

// Writes the headings of one of three layouts, and Sobra is tested before Manual. The order of the
// titles has to match the columns that Gravar_Linhas_Bloco fills for the same flags, because
// nothing links the two lists.
void TfrmCE_Inventario_Eletronico::Gravar_Cabecalho_Bloco(int Linha, bool Manual, bool Sobra)
{
    QStringList titulos;
    if (Sobra)
        titulos = {QStringLiteral("Lote"),        QStringLiteral("Descrição"),   QStringLiteral("Peso"),
                   QStringLiteral("Vlr. Unit."),  QStringLiteral("Valor Total"), QStringLiteral("Localização")};
    else if (Manual)
        titulos = {QStringLiteral("Lote"),        QStringLiteral("Descrição"),   QStringLiteral("Peso"),
                   QStringLiteral("Vlr. Unit."),  QStringLiteral("Valor Total"), QStringLiteral("Localização"),
                   QStringLiteral("Nº Etiqueta"), QStringLiteral("OBS"),         QStringLiteral("Solicitação")};
    else
        titulos = {QStringLiteral("Proprietário"), QStringLiteral("Tipo de Material"), QStringLiteral("Quantidade"),
                   QStringLiteral("Valor Total"),  QStringLiteral("Lote"),             QStringLiteral("Descrição"),
                   QStringLiteral("Almoxarifado"), QStringLiteral("Justificativa"),    QStringLiteral("Localização"),
                   QStringLiteral("Solic.Movto")};
    // The number of columns follows from the list chosen: 6 for the electronic surplus, 9 for the
    // manual one and 10 for the missing lots.
    for (int i = 0; i < titulos.size(); ++i) {
        const QString c = vx::XlsxWorkbook::address(Linha, i + 1);
        Excel_Planilha_de_Trabalho->setText(c, titulos[i]);
        Excel_Planilha_de_Trabalho->setBorders(c);
        Excel_Planilha_de_Trabalho->setBold(c);
    }
}

// Writes the rows of cdsAuxiliar, which the caller must have opened with the query for the same
// flags, and then a total. Returns the row of that total, and records its two addresses for the
// summary.
int TfrmCE_Inventario_Eletronico::Gravar_Linhas_Bloco(int Linha_Inicial, bool Manual, bool Sobra)
{
    vx::XlsxSheet &p = *Excel_Planilha_de_Trabalho;
    const auto texto = [this](const char *campo) { return cdsAuxiliar.fieldByName(QString::fromLatin1(campo))->asString(); };
    const auto numero = [this](const char *campo) { return cdsAuxiliar.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
    const QString A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C"), D = QStringLiteral("D"),
                  E = QStringLiteral("E"), F = QStringLiteral("F"), G = QStringLiteral("G"), H = QStringLiteral("H"),
                  I = QStringLiteral("I");
    // q is the row being written; after the loop it is the row right below the last lot, where the
    // total goes without a gap.
    int q = Linha_Inicial;
    for (cdsAuxiliar.first(); !cdsAuxiliar.eof(); cdsAuxiliar.next()) {
        // Both surplus layouts share the lot, description, weight and location columns; only the
        // origin of the values and the two extra manual columns differ.
        if (Sobra || Manual) {
            p.setText(celula(A, q), texto("Numero_do_Lote"));
            p.setText(celula(B, q), texto("Descricao_do_Lote"));
            p.setNumber(celula(C, q), numero("Quantidade_Encontrada"));
            Formatar_Quantidade(C, q);
            if (Sobra) {
                // The electronic surplus has its costs in the query, so both figures are written
                // as plain numbers.
                p.setNumber(celula(D, q), numero("Custo_Unitario_Aquisicao"));
                p.setNumber(celula(E, q), numero("Valor_Total"));
            } else {
                // The unit value is typed later on the sheet; the row's value follows it.
                p.setNumber(celula(D, q), 0);
                // Both places of %1 receive the same row: row 7 gets "=C7*D7". The total of column
                // E adds these formulas and so follows the typed values too.
                p.setFormula(celula(E, q), QStringLiteral("=C%1*D%1").arg(q));
                p.setNumber(celula(G, q), numero("Numero_Etiqueta_Manual"));
                p.setText(celula(H, q), texto("Observacao"));
            }
            Formatar_Valor(D, q);
            Formatar_Valor(E, q);
            p.setText(celula(F, q), texto("Localizacao_Atual"));
        } else {
            p.setText(celula(A, q), texto("Proprietario_do_Lote"));
            p.setText(celula(B, q), texto("Descricao_Tipo_Produto"));
            p.setNumber(celula(C, q), numero("Saldo_Inventario"));
            // Only the weight gets the quantity format; the value in column D takes the currency
            // one.
            Formatar_Quantidade(C, q);
            p.setNumber(celula(D, q), numero("Valor_Atual"));
            Formatar_Valor(D, q);
            p.setText(celula(E, q), texto("Numero_de_Lote"));
            p.setText(celula(F, q), texto("Descricao_Lote"));
            p.setText(celula(G, q), texto("Nome_Almoxarifado"));
            p.setText(celula(H, q), texto("Justificativa"));
            p.setText(celula(I, q), texto("Descr_Localizacao"));
        }
        ++q;
    }
    const QString ultima = Sobra ? F : Manual ? I : QStringLiteral("J");
    p.setBorders(celula(A, Linha_Inicial) + QLatin1Char(':') + celula(ultima, q - 1));

    p.setText(celula(B, q), QStringLiteral("Total"));
    Formatar_Negrito(B, q);
    // The value to be added is in column E in the two surplus layouts and in D in the missing one,
    // which has no unit value column.
    const QString valor = Sobra || Manual ? E : D;
    const auto soma = [&](const QString &coluna) {
        // With no rows, q still equals the first row and the range would end above its start, so a
        // plain zero is written. With rows 5 to 7 the result is "=SUM(C5:C7)".
        return q == Linha_Inicial ? QStringLiteral("=0")
                                  : QStringLiteral("=SUM(%1%2:%1%3)").arg(coluna).arg(Linha_Inicial).arg(q - 1);
    };
    p.setFormula(celula(C, q), soma(C));
    Formatar_Quantidade(C, q);
    Formatar_Negrito(C, q);
    p.setFormula(celula(valor, q), soma(valor));
    Formatar_Valor(valor, q);
    Formatar_Negrito(valor, q);

    // Even an empty block has a total cell, so the addresses are always filled and the summary
    // formulas always have a target.
    const QString quantidade = celula(C, q);
    const QString total = celula(valor, q);
    if (Sobra) {
        Endereco_Quantidade_Sobras_Eletronicas = quantidade;
        Endereco_Valor_Sobras_Eletronicas = total;
    } else if (Manual) {
        Endereco_Quantidade_Sobras_Etiquetas_Manuais = quantidade;
        Endereco_Valor_Sobras_Etiquetas_Manuais = total;
    } else if (Linha_Inicial == 5) {
        // Block 1 of sheet Geral always starts on row 5; block 2 below it.
        Endereco_Quantidade_Materiais_Realmente_Nao_Encontrados_Justificados = quantidade;
        Endereco_Valor_Materiais_Realmente_Nao_Encontrados_Justificados = total;
    } else {
        // The second block starts four rows below the first total. An empty first block has its
        // total in row 5, so this one starts in row 9 at the earliest and cannot be mistaken for
        // the first.
        Endereco_Quantidade_Materiais_Faltas_Nao_Encontrados_sem_Justificativa = quantidade;
        Endereco_Valor_Materiais_Faltas_Nao_Encontrados_sem_Justificativa = total;
    }
    return q;
}

// ---------------------------------------------------------------- state

// new: no phase; registered: processing; in progress: initial list and closing; closed:
// both lists. Owner and product groups change only before the start.
void TfrmCE_Inventario_Eletronico::Habilitar_por_Estado()
{
    // Decides by the row's two dates, without asking the server. At most one of the three stored
    // phases is true, and none of them is for a new record or an empty list.
    const vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico;
    // The tests run from left to right and stop at the first that holds, so no field is read from
    // a closed or empty dataset.
    const bool novo = !ds.active() || ds.isEmpty() || ds.state() == vx::DataSetState::Insert ||
                      ds.fieldByName(QStringLiteral("ID_Inventario"))->isNull();
    // The closing date decides first: a row that has it counts as closed whatever its starting
    // date says.
    const bool encerrado = !novo && !ds.fieldByName(QStringLiteral("Data_Final"))->isNull();
    const bool iniciado = !novo && !ds.fieldByName(QStringLiteral("Data_Inicial"))->isNull();
    const bool registrado = !novo && !encerrado && !iniciado;
    // For example, a row with Data_Inicial filled and Data_Final null allows the initial list and
    // the closing, but neither processing nor the final list.
    const bool em_andamento = !novo && !encerrado && iniciado;
    btnProcessar_Lista_Inicial->setEnabled(registrado);
    btnGerar_Lista_Inicial_Excel->setEnabled(em_andamento || encerrado);
    btnEncerrar_Inventario->setEnabled(em_andamento);
    btnGerar_Lista_Final_Excel->setEnabled(encerrado);
    // The scope is sent with the starting command, so these groups are locked once the inventory
    // has begun; a later change would no longer describe the snapshot.
    grpProduto->setEnabled(novo || registrado);
    grpProprietario_Lote->setEnabled(novo || registrado);
}

// The registry opens the window by this name, so the text has to stay equal to the one its callers
// use.
void registerWindows_UfrmCE_Inventario_Eletronico()
{
    vx::registerWindow<TfrmCE_Inventario_Eletronico>(QStringLiteral("TfrmCE_Inventario_Eletronico"));
}
