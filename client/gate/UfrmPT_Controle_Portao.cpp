/*
 * Records what passes the gate as a master record with item rows, held in two datasets that are
 * saved one after the other. Scrolling the master reloads the items, except while they are being
 * edited or hold unsaved changes. New rows get their number on insertion and have their plate
 * checked before they are posted. Confirming saves the master, then the items, and for a new
 * record then tells the server which trucks came in. The item source's autoEdit flag doubles as
 * the sign that an edit is under way, so it has to be cleared before items can be reloaded.
 */
#include "client/gate/UfrmPT_Controle_Portao.h"

#include "client/gate/UfrmProcura_PT_Controle_Portao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QToolButton>

namespace {

const QString kControle_Portao_Chave = QStringLiteral("ID_Controle_Portao");

} // namespace

TfrmPT_Controle_Portao::TfrmPT_Controle_Portao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPT_Controle_Portao"));
    setWindowTitle(QStringLiteral("Controle de Portão"));
    Atalhos_Somente_Habilitados = true;
    RecordCount_Item = 0;
    // Taken once and used below as the lower limit of the first list, so records from before the
    // window was opened are left out.
    Data_Entrada_Form = vx::now();
    Filtro_Itens = {};

    // The keys and times are the window's own: their controls are read-only, the fields are not.
    auto form = Formulario(cdsPT_Controle_Portao);
    auto linha = form.row();
    linha.edit({"ID_Controle_Portao", "Cód.", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    linha.edit({"Numero_Abertura_Fechamento", "Sequencial", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    linha.control({"Data_Abertura_Fechamento", "Hora da Abertura / Fechamento", vx::FieldType::DateTime, 0, vx::Required},
                  QStringLiteral("dbedt"), new vx::DBEdit)
        ->setReadOnly(true);
    linha.stretch();

    vx::declareFields(cdsPT_Controle_Portao_Item,
                      {{"ID_Controle_Portao", "Controle", vx::FieldType::Integer, 0, vx::Hidden},
                       {"ID_Controle_Portao_Item", "Item", vx::FieldType::Integer, 0, vx::Required},
                       {"Entrada_ou_Saida", "E/S", vx::FieldType::FixedString, 1, vx::Required},
                       {"Descricao_Item", "Descrição", vx::FieldType::String, 50, vx::Required},
                       {"Placa_do_Veiculo", "Placa", vx::FieldType::FixedString, 7}});
    // Typed text is trimmed and put in capitals on its way into the field, so "e" is stored as
    // "E", the value that the plate check and the entry commands compare with.
    for (const char *maiusculas : {"Entrada_ou_Saida", "Placa_do_Veiculo"})
        cdsPT_Controle_Portao_Item.fieldByName(QString::fromLatin1(maiusculas))->onSetText = [](vx::Field &f, const QString &texto) {
            f.setAsString(texto.trimmed().toUpper());
        };
    dsPT_Controle_Portao_Item.setDataSet(&cdsPT_Controle_Portao_Item);
    // Off until Liberar_Itens(true). Carregar_Itens reads this flag as well, so it is more than a
    // setting of the grid.
    dsPT_Controle_Portao_Item.setAutoEdit(false);
    grdPT_Controle_Portao_Item = form.layout().add(QStringLiteral("grdPT_Controle_Portao_Item"), new vx::DBGrid(&dsPT_Controle_Portao_Item),
                                                   QStringLiteral("Itens"));
    grdPT_Controle_Portao_Item->setColumns({{QStringLiteral("ID_Controle_Portao_Item"), {}, 0, true, {}, {}, true},
                                           {QStringLiteral("Entrada_ou_Saida")},
                                           {QStringLiteral("Descricao_Item")},
                                           {QStringLiteral("Placa_do_Veiculo")}});
    grdPT_Controle_Portao_Item->setMinimumHeight(220);

    // A new record takes its key and its sequence number at insertion, not on saving. The key
    // counts over all companies, the sequence number only within the current one. An empty table
    // gives an empty text, which toInt reads as 0, so the first number is 1.
    cdsPT_Controle_Portao.afterInsert = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        ds.fieldByName(kControle_Portao_Chave)->setAsInteger(Proxima_Chave());
        ds.fieldByName(QStringLiteral("Numero_Abertura_Fechamento"))
            ->setAsInteger(Select_Generico_Valor_Geral(QStringLiteral("Select Max(Numero_Abertura_Fechamento) From PT_Controle_Portao "
                                                                      "Where ID_Empresa = ")
                                                       + vx::sqlNumber(frmMain->Empresa_Atual))
                               .trimmed()
                               .toInt()
                           + 1);
        ds.fieldByName(QStringLiteral("Data_Abertura_Fechamento"))->setAsDateTime(vx::now());
    };
    cdsPT_Controle_Portao.afterScroll = [this](vx::ClientDataSet &) { cdsPT_Controle_PortaoAfterScroll(); };
    cdsPT_Controle_Portao_Item.afterInsert = [this](vx::ClientDataSet &) { cdsPT_Controle_Portao_ItemAfterInsert(); };
    cdsPT_Controle_Portao_Item.beforePost = [this](vx::ClientDataSet &) { cdsPT_Controle_Portao_ItemBeforePost(); };
    cdsPT_Controle_Portao_Item.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    // The items are bound before the master is opened at the end of the constructor, because a
    // scroll of the master calls Carregar_Itens, which opens this dataset.
    cdsPT_Controle_Portao_Item.bind(frmMain->Conexao(), QStringLiteral("SPT"), QStringLiteral("dspPT_Controle_Portao_Item"));

    // The records made while the window is open.
    QString padrao = QStringLiteral("Select * From PT_Controle_Portao Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    padrao += QStringLiteral(" and Data_Abertura_Fechamento >= ") + vx::sqlDateTime(Data_Entrada_Form);
    padrao += QStringLiteral(" Order By ID_Controle_Portao");
    Abrir_Cadastro(QStringLiteral("SPT"), QStringLiteral("dspPT_Controle_Portao"), padrao);
    Carregar_Itens();
}

// The highest key of the table (all companies) plus 1.
int TfrmPT_Controle_Portao::Proxima_Chave() const
{
    return Select_Generico_Valor_Geral(QStringLiteral("Select Max(ID_Controle_Portao) From PT_Controle_Portao")).trimmed().toInt() + 1;
}

void TfrmPT_Controle_Portao::Liberar_Itens(bool Sim)
{
    dsPT_Controle_Portao_Item.setAutoEdit(Sim);
}

// Loads the items of the current record, or those of key 0 when there is none. Each filter that is
// filled in narrows the rows further: the description by a like pattern, the other two by
// equality.
void TfrmPT_Controle_Portao::Carregar_Itens()
{
    vx::ClientDataSet &itens = cdsPT_Controle_Portao_Item;
    // Reloading now would throw away rows that are typed but not saved. For the same reason
    // callers that want a fresh list must first end the edit and clear the pending changes.
    if (dsPT_Controle_Portao_Item.autoEdit() || (itens.active() && itens.changeCount() > 0))
        return;
    const vx::ClientDataSet &registros = cdsPT_Controle_Portao;
    const qint64 chave = registros.active() && !registros.isEmpty() ? registros.fieldByName(kControle_Portao_Chave)->asInteger() : 0;
    QString sql = QStringLiteral("Select * From PT_Controle_Portao_Item Where ID_Controle_Portao = ") + vx::sqlNumber(chave);
    if (!Filtro_Itens.Entrada_ou_Saida.isEmpty())
        sql += QStringLiteral(" and Entrada_ou_Saida = ") + vx::sqlText(Filtro_Itens.Entrada_ou_Saida);
    if (!Filtro_Itens.Descricao_Item.trimmed().isEmpty())
        sql += QStringLiteral(" and Descricao_Item like ") + vx::padraoLike(Filtro_Itens.Descricao_Item.trimmed());
    if (!Filtro_Itens.Placa_do_Veiculo.isEmpty())
        sql += QStringLiteral(" and Placa_do_Veiculo = ") + vx::sqlText(Filtro_Itens.Placa_do_Veiculo);
    Reabrir_Tabela(itens, sql + QStringLiteral(" Order By ID_Controle_Portao_Item"));
}

void TfrmPT_Controle_Portao::cdsPT_Controle_PortaoAfterScroll()
{
    Carregar_Itens();
}

void TfrmPT_Controle_Portao::FormKeyPress(QKeyEvent &Key)
{
    // Enter confirms; no other pressed key is the window's. Escape cancels nothing here, and
    // neither closes the window.
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    if ((Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) && mods == Qt::NoModifier && btnconfirmar->isEnabled()) {
        Key.accept();
        vx::guarded([this] { btnconfirmarClick(); });
    } else if (Key.key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        Key.accept();
    }
}

// The order matters: the base class inserts the master, whose afterInsert gives it a key; the
// items are then reloaded under that key, and only after that is autoEdit turned on, since
// Carregar_Itens does nothing once it is. The append then numbers the first row through the item's
// afterInsert.
void TfrmPT_Controle_Portao::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    Carregar_Itens();
    Liberar_Itens(true);
    grdPT_Controle_Portao_Item->setFocus();
    cdsPT_Controle_Portao_Item.append();
    RecordCount_Item = 0;
}

void TfrmPT_Controle_Portao::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // The base class may not have entered edit mode; the grid then stays locked.
    if (!Editando())
        return;
    Liberar_Itens(true);
    grdPT_Controle_Portao_Item->setFocus();
    // The rows present now are already on the server. Numbering subtracts this count so that only
    // rows added from here on raise the number.
    RecordCount_Item = cdsPT_Controle_Portao_Item.recordCount();
}

void TfrmPT_Controle_Portao::cdsPT_Controle_Portao_ItemAfterInsert()
{
    vx::ClientDataSet &itens = cdsPT_Controle_Portao_Item;
    const vx::ClientDataSet &registro = cdsPT_Controle_Portao;
    // The record's own key: a new record took the next one when it was inserted, and its items
    // must go with it even when another workstation has taken a key since.
    const qint64 chave = registro.active() && !registro.isEmpty() ? registro.fieldByName(kControle_Portao_Chave)->asInteger() : 0;
    // A new master has no item rows on the server, so a count left over from an earlier edit must
    // not be subtracted.
    if (registro.state() == vx::DataSetState::Insert)
        RecordCount_Item = 0;
    itens.fieldByName(kControle_Portao_Chave)->setAsInteger(chave);
    const int servidor = Select_Generico_Valor_Geral(QStringLiteral("Select Max(ID_Controle_Portao_Item) From PT_Controle_Portao_Item "
                                                                     "Where ID_Controle_Portao = ")
                                                     + vx::sqlNumber(chave))
                             .trimmed()
                             .toInt()
                         + 1;
    // The rows in the grid before this one, less those there when the edit began: the rows
    // added since, which the server does not have yet.
    const int linhas = itens.recordCount() - 1;
    // Example: a record is altered with 3 rows whose highest number is 5. The first new row has 3
    // rows before it, so it gets 3 + 6 - 3 = 6; the second has 4 before it and gets 4 + 6 - 3 = 7.
    // In a new record the first row gets 0 + 1 - 0 = 1.
    itens.fieldByName(QStringLiteral("ID_Controle_Portao_Item"))->setAsInteger(linhas + servidor - RecordCount_Item);
    grdPT_Controle_Portao_Item->setFocus();
}

// Runs on each post of an item row, but only an entry with a plate is checked. If the plate's last
// saved movement was also an entry, the user is told and the plate is emptied.
void TfrmPT_Controle_Portao::cdsPT_Controle_Portao_ItemBeforePost()
{
    vx::ClientDataSet &itens = cdsPT_Controle_Portao_Item;
    vx::Field *placa = itens.fieldByName(QStringLiteral("Placa_do_Veiculo"));
    const QString texto = placa->asString().trimmed();
    if (texto.isEmpty() || itens.fieldByName(QStringLiteral("Entrada_ou_Saida"))->asString().trimmed() != QLatin1String("E"))
        return;
    // The last movement of the plate at the gate, this row itself left out.
    QString sql = QStringLiteral("Select Top 1 I.Entrada_ou_Saida From PT_Controle_Portao_Item I, PT_Controle_Portao C "
                                 "Where C.ID_Controle_Portao = I.ID_Controle_Portao");
    sql += QStringLiteral(" and I.Placa_do_Veiculo = ") + vx::sqlText(texto);
    // Without this exclusion, posting a saved entry row again would find that same row as the last
    // movement and report the truck as already inside. Both parts of the key are needed, as item
    // numbers start again in each record.
    sql += QStringLiteral(" and Not (I.ID_Controle_Portao = ") + vx::sqlNumber(qint64(itens.fieldByName(kControle_Portao_Chave)->asInteger()))
           + QStringLiteral(" and I.ID_Controle_Portao_Item = ")
           + vx::sqlNumber(qint64(itens.fieldByName(QStringLiteral("ID_Controle_Portao_Item"))->asInteger())) + QStringLiteral(")");
    sql += QStringLiteral(" Order By C.Data_Abertura_Fechamento Desc, I.ID_Controle_Portao Desc, I.ID_Controle_Portao_Item Desc");
    const QString ultimo = Select_Generico_Valor_Geral(sql);
    if (ultimo.trimmed() != QLatin1String("E"))
        return;
    vx::information(QStringLiteral("O veículo com a placa %1 já se encontra nas dependências da Empresa. Favor verificar.").arg(texto));
    // Only the plate is cleared; nothing here stops the post. The row goes on without a plate,
    // which the field allows, and Gravar_Entradas_de_Veiculos then passes over it.
    placa->clear();
}

// Saves the master before its items, since the items carry its key. Each step that fails returns
// at once, so the steps after it, such as the entry commands, run only for data that was saved.
void TfrmPT_Controle_Portao::btnconfirmarClick()
{
    // Read first, because the base class's confirmation takes the dataset out of the insert state.
    const bool novo = cdsPT_Controle_Portao.state() == vx::DataSetState::Insert;
    if (!Gravar_Controle_Atual())
        return;
    vx::ClientDataSet &itens = cdsPT_Controle_Portao_Item;
    // The row being typed is posted first: its checks run before anything is saved.
    if (itens.state() == vx::DataSetState::Insert || itens.state() == vx::DataSetState::Edit)
        itens.post();
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    // Any failed row ends the confirmation here: the change log is not merged and the grid stays
    // open for editing. The text for the single row comes from onReconcileError.
    if (itens.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Erro ao tentar gravar os itens."));
        return;
    }
    if (novo)
        Gravar_Entradas_de_Veiculos();
    // The change log is merged and autoEdit turned off before the reopening, because
    // Carregar_Itens refuses to reload while either stands in its way.
    itens.mergeChangeLog();
    Liberar_Itens(false);
    Reabrir_no_Mesmo_Registro(kControle_Portao_Chave, novo);
    Carregar_Itens();
}

// The trucks that entered, in grid order, get their entry time in their open gate entries.
void TfrmPT_Controle_Portao::Gravar_Entradas_de_Veiculos()
{
    vx::ClientDataSet &itens = cdsPT_Controle_Portao_Item;
    // One time for the whole list, so trucks entered in the same record get the same entry time.
    const QString agora = vx::now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    for (int i = 0; i < itens.recordCount(); ++i) {
        const QString tipo = itens.valueAt(i, itens.fieldByName(QStringLiteral("Entrada_ou_Saida"))).toString().trimmed();
        const QString placa = itens.valueAt(i, itens.fieldByName(QStringLiteral("Placa_do_Veiculo"))).toString().trimmed();
        if (tipo != QLatin1String("E") || placa.isEmpty())
            continue;
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("atualizar_data_entrada_pt_entrada_saida"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
        Adicionar_Elemento_XML(comando, QStringLiteral("placa_do_veiculo"), placa);
        Adicionar_Elemento_XML(comando, QStringLiteral("data_entrada"), agora);
        const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPT, comando);
        // A refusal is shown and the loop goes on: the items are already saved, and one truck
        // without an open entry must not hold back the others.
        if (!resposta.Aceito())
            vx::information(resposta.Recusa);
    }
}

void TfrmPT_Controle_Portao::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    vx::ClientDataSet &itens = cdsPT_Controle_Portao_Item;
    // The item changes are dropped before the reopening, or Carregar_Itens would see them as
    // pending and keep the rows.
    if (itens.active())
        itens.cancelUpdates();
    Liberar_Itens(false);
    Reabrir_no_Mesmo_Registro(kControle_Portao_Chave, false);
    Carregar_Itens();
}

void TfrmPT_Controle_Portao::btnExcluirClick()
{
    vx::ClientDataSet &itens = cdsPT_Controle_Portao_Item;
    // The button works on two levels: while the record has items it deletes the current item after
    // a question, and only a record without items is itself deleted, by the base class.
    if (!itens.active() || itens.isEmpty()) {
        TfrmPadraoCadastro::btnExcluirClick();
        Carregar_Itens();
        return;
    }
    const QString tipo = itens.fieldByName(QStringLiteral("Entrada_ou_Saida"))->asString().trimmed() == QLatin1String("E")
                             ? QStringLiteral("Entrada")
                             : QStringLiteral("Saída");
    if (!vx::confirm(QStringLiteral("Confirma a Exclusão da %1 da placa %2 ?")
                         .arg(tipo, itens.fieldByName(QStringLiteral("Placa_do_Veiculo"))->asString().trimmed())))
        return;
    itens.deleteRecord();
    if (itens.applyUpdates(0) > 0) {
        // Puts the row back in the grid, since the server still has it.
        itens.cancelUpdates();
        vx::information(QStringLiteral("Ocorreu um erro ao tentar excluir o registro do Banco de Dados."));
    }
}

void TfrmPT_Controle_Portao::btnFiltrarClick()
{
    TfrmProcura_PT_Controle_Portao procura(this);
    vx::showModal(procura);
    // Leaving the search without a sentence returns the window to its standard list. The items are
    // reloaded explicitly too, because their filter may have changed while the current master
    // record stayed the same.
    Sentenca_SQL_Atual = procura.Sentenca_SQL.isEmpty() ? Sentenca_SQL_Padrao : procura.Sentenca_SQL;
    Reabrir_Tabela(cdsPT_Controle_Portao, Sentenca_SQL_Atual);
    Carregar_Itens();
}

void registerWindows_UfrmPT_Controle_Portao()
{
    vx::registerWindow<TfrmPT_Controle_Portao>(QStringLiteral("TfrmPT_Controle_Portao"));
}
