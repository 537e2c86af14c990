/*
 * Builds the two-list window and keeps it in step with the server. On show, FormShow takes the
 * inputs and loads the linked and the still linkable representatives with two selects that share
 * ID_Terceiro. Adding and removing do not touch either dataset: both go through Atualizar_Vinculo,
 * which sends one command and then reads both lists again. Mostrar_Comissoes decides which
 * commission columns the selected grid shows, and runs after a load and on each scroll. A double
 * click opens the commission window for the current row, and the selected list is read again when
 * it closes.
 */
#include "client/registers/UfrmPG_Terceiro_Representante.h"

#include "client/registers/UfrmPG_Terceiro_Representante_Comissao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DualGrids.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

const QString kSemPermissao = QStringLiteral("Você não tem permissão para acessar este recurso do sistema!");

// These must match the column aliases in the select of Carregar_Selecionados and the names
// declared in the constructor, since the formatting loop looks each field up by name.
const char *const kComissoes[] = {"MP_Perc_Comissao_Representante", "MP_Perc_Comissao_Comprador", "PA_Perc_Comissao_Representante",
                                  "PA_Perc_Comissao_Comprador"};

} // namespace

TfrmPG_Terceiro_Representante::TfrmPG_Terceiro_Representante(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Representante"));
    setWindowTitle(QStringLiteral("Seleção de Tipos de Relacionamento com o Terceiro"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(820, 440);

    // Both permissions are read here, before any show, so that FormShow can still replace the
    // first one with the value an opener set as a property.
    Habilitacao_para_Alterar_Representantes = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Alterar_Representantes_Terceiro, false);
    Permitir_Visualizar_e_Alterar_Comissao = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Comissoes_do_Terceiro, false);

    cdsPG_Representante_Disponivel.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Representante"));
    cdsPG_Representante_Selecionado.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Representante"));
    vx::declareFields(cdsPG_Representante_Disponivel, {{"ID_Representante", "Código", vx::FieldType::Integer},
                                                       {"Nome_Razao_Representante", "Representante", vx::FieldType::String, 60}});
    vx::declareFields(cdsPG_Representante_Selecionado,
                      {{"ID_Terceiro", "Terceiro", vx::FieldType::Integer, 0, vx::Hidden},
                       {"ID_Representante", "Código", vx::FieldType::Integer},
                       {"Nome_Razao_Representante", "Representante", vx::FieldType::String, 60},
                       {"MP_Perc_Comissao_Representante", "% Matéria-Prima: Comissão Representante", vx::FieldType::BCD},
                       {"MP_Perc_Comissao_Comprador", "% Matéria-Prima: Comissão Comprador", vx::FieldType::BCD},
                       {"PA_Perc_Comissao_Representante", "% Produto Acabado: Comissão Representante", vx::FieldType::BCD},
                       {"PA_Perc_Comissao_Comprador", "% Produto Acabado: Comissão Comprador", vx::FieldType::BCD}});
    // This loop has to come after declareFields, which creates the fields it looks up.
    for (const char *nome : kComissoes) {
        vx::Field *f = cdsPG_Representante_Selecionado.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(6, 2);
        f->setDisplayFormat(QStringLiteral("###,##0.00"));
    }
    // Mostrar_Comissoes uses DBGSelecionados without a null check. That holds because the dataset
    // is not opened in the constructor: the first load comes from FormShow, when the grid pointer
    // is already set.
    cdsPG_Representante_Selecionado.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Comissoes(); };
    dsPG_Representante_Disponivel.setDataSet(&cdsPG_Representante_Disponivel);
    dsPG_Representante_Selecionado.setDataSet(&cdsPG_Representante_Selecionado);
    // Neither grid may start an edit from typing. Links change only through the command in
    // Atualizar_Vinculo, and percentages only in the commission window.
    dsPG_Representante_Disponivel.setAutoEdit(false);
    dsPG_Representante_Selecionado.setAutoEdit(false);

    vx::FormBuilder form(this);
    lblNome_Fantasia = vx::addBoldLabel(form, QStringLiteral("lblNome_Fantasia"));
    const vx::DualGrids listas = vx::addDualGrids(
        form,
        {QStringLiteral("grpDisponiveis"), QStringLiteral("DBGDisponiveis"), QStringLiteral("Representantes Disponíveis"),
         &dsPG_Representante_Disponivel},
        {QStringLiteral("grpSelecionados"), QStringLiteral("DBGSelecionados"), QStringLiteral("Representantes Selecionados"),
         &dsPG_Representante_Selecionado},
        [this] { btnAdicionarClick(); }, [this] { btnRemoverClick(); });
    DBGDisponiveis = listas.disponiveis;
    DBGSelecionados = listas.selecionados;
    btnAdicionar = listas.btnAdicionar;
    btnRemover = listas.btnRemover;
    DBGSelecionados->onDoubleClick = [this] { DBGSelecionadosDblClick(); };
}

TfrmPG_Terceiro_Representante::~TfrmPG_Terceiro_Representante()
{
    // The members are destroyed before the QDialog base deletes its child widgets, so the grids
    // outlive the datasets and data sources. Detaching them first, together with the hook that
    // captures this, keeps a late notification from reaching an object that is being torn down.
    cdsPG_Representante_Selecionado.afterScroll = nullptr;
    dsPG_Representante_Disponivel.setDataSet(nullptr);
    dsPG_Representante_Selecionado.setDataSet(nullptr);
}

void TfrmPG_Terceiro_Representante::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored, and must not reload the lists. Every show made by the program does reload them.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmPG_Terceiro_Representante::FormShow()
{
    // The inputs come first because the heading and both selects below are built from them.
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    vx::takeProperty(this, "Nome_Fantasia", Nome_Fantasia);
    vx::takeProperty(this, "Habilitacao_para_Alterar_Representantes", Habilitacao_para_Alterar_Representantes);
    lblNome_Fantasia->setText(Nome_Fantasia);
    Carregar_Selecionados();
    Carregar_Disponiveis();
}

void TfrmPG_Terceiro_Representante::Carregar_Selecionados()
{
    // The inner join supplies the name and leaves out a link that has no matching representative
    // row. Coalesce turns a commission never filled in into 0, so the grid shows a zero percentage
    // instead of an empty cell.
    Reabrir_Tabela(cdsPG_Representante_Selecionado,
                   QStringLiteral("Select TR.ID_Terceiro, TR.ID_Representante, R.Nome_Razao_Representante,"
                                  "       Coalesce(TR.MP_Perc_Comissao_Representante, 0) As MP_Perc_Comissao_Representante,"
                                  "       Coalesce(TR.MP_Perc_Comissao_Comprador, 0) As MP_Perc_Comissao_Comprador,"
                                  "       Coalesce(TR.PA_Perc_Comissao_Representante, 0) As PA_Perc_Comissao_Representante,"
                                  "       Coalesce(TR.PA_Perc_Comissao_Comprador, 0) As PA_Perc_Comissao_Comprador"
                                  "  From PG_Terceiro_Representante TR"
                                  "  Inner Join PG_Representante R On R.ID_Representante = TR.ID_Representante"
                                  "  Where TR.ID_Terceiro = %1"
                                  "  Order By R.Nome_Razao_Representante")
                       .arg(vx::sqlNumber(ID_Terceiro)));
    // Called directly as well as from afterScroll, so the columns are right after every load, even
    // when the result is empty and there is no row to scroll to.
    Mostrar_Comissoes();
}

void TfrmPG_Terceiro_Representante::Carregar_Disponiveis()
{
    // A representative already linked to this third party is left out, so nobody appears in both
    // lists. The selected list has no filter on company or on Disponivel, so a removed
    // representative does not come back here if its row fails either condition.
    QString sql = QStringLiteral("Select ID_Representante, Nome_Razao_Representante"
                                 "  From PG_Representante"
                                 "  Where ID_Empresa = %1"
                                 "    and Disponivel = 'S'"
                                 "    and ID_Representante Not In (Select TR.ID_Representante From PG_Terceiro_Representante TR"
                                 "                                  Where TR.ID_Terceiro = %2)")
                      .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Terceiro));
    // The user's own representatives only, when he has any; the list enters the select as
    // numbers written again, whatever it holds.
    QStringList vinculados;
    // Each part is trimmed and must read as a whole number, otherwise it is dropped. For example
    // "12, abc,,7" gives 12 and 7: the empty part is skipped by split, and abc fails the
    // conversion.
    for (const QString &parte : frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool numero = false;
        const qint64 id = parte.trimmed().toLongLong(&numero);
        if (numero)
            vinculados << vx::sqlNumber(id);
    }
    // With no number collected the condition is left out altogether, because "In ()" is not valid
    // SQL. The select then offers the available representatives of the company.
    if (!vinculados.isEmpty())
        sql += QStringLiteral("    and ID_Representante In (%1)").arg(vinculados.join(QStringLiteral(", ")));
    // The order clause has to be appended last, after the optional condition.
    sql += QStringLiteral("  Order By Nome_Razao_Representante");
    Reabrir_Tabela(cdsPG_Representante_Disponivel, sql);
}

void TfrmPG_Terceiro_Representante::Mostrar_Comissoes()
{
    // Builds the wanted columns from the visible fields, so ID_Terceiro, declared hidden, gets
    // none. That makes six columns in both cases: without the commission permission the four
    // percentages stay in the list but are marked not visible.
    std::vector<vx::DBGridColumn> colunas;
    for (int i = 0; i < cdsPG_Representante_Selecionado.fieldCount(); ++i) {
        const vx::Field *f = cdsPG_Representante_Selecionado.field(i);
        if (!f->visible())
            continue;
        vx::DBGridColumn coluna;
        coluna.fieldName = f->fieldName();
        // The four commission fields are recognised by this part of their name. A new field whose
        // name contains it would be hidden by the same permission.
        coluna.visible = Permitir_Visualizar_e_Alterar_Comissao || !f->fieldName().contains(QLatin1String("Perc_Comissao"));
        colunas.push_back(coluna);
    }
    // This method runs on each scroll, so the grid's columns are replaced only when a name or a
    // visibility differs. Otherwise every move to another row would set them again. The sizes are
    // compared first, which keeps the index inside both lists in the loop.
    bool igual = colunas.size() == DBGSelecionados->columns().size();
    for (size_t i = 0; igual && i < colunas.size(); ++i)
        igual = colunas[i].fieldName == DBGSelecionados->columns()[i].fieldName
                && colunas[i].visible == DBGSelecionados->columns()[i].visible;
    if (!igual)
        DBGSelecionados->setColumns(std::move(colunas));
}

// Links or unlinks one representative. The id arrives by value, which matters because both
// datasets it could have come from are reopened before the method ends.
void TfrmPG_Terceiro_Representante::Atualizar_Vinculo(int ID_Representante, bool Inserir)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_pg_terceiro_representante"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(ID_Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_representante"), QString::number(ID_Representante));
    // The command carries the direction as text: "-1" links and "0" unlinks.
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), Inserir ? QStringLiteral("-1") : QStringLiteral("0"));
    Mostrar_Mensagem_Aguarde();
    // Declared outside the try block because the answer is still needed after the wait message is
    // gone. If the command throws, the message is hidden first and the exception goes on to the
    // caller, so the lists are not reloaded in that case.
    Resposta_Comando resposta;
    try {
        resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    } catch (...) {
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();
    // A refusal is told; both lists then show what the server holds.
    Carregar_Selecionados();
    Carregar_Disponiveis();
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

void TfrmPG_Terceiro_Representante::btnAdicionarClick()
{
    // With no row to add the click is ignored without a word. The permission is checked only after
    // that, so its message appears only when there was something to add.
    if (!cdsPG_Representante_Disponivel.active() || cdsPG_Representante_Disponivel.isEmpty())
        return;
    if (!Habilitacao_para_Alterar_Representantes) {
        vx::information(kSemPermissao);
        return;
    }
    Atualizar_Vinculo(int(cdsPG_Representante_Disponivel.fieldByName(QStringLiteral("ID_Representante"))->asInteger()), true);
}

void TfrmPG_Terceiro_Representante::btnRemoverClick()
{
    if (!cdsPG_Representante_Selecionado.active() || cdsPG_Representante_Selecionado.isEmpty())
        return;
    if (!Habilitacao_para_Alterar_Representantes) {
        vx::information(kSemPermissao);
        return;
    }
    // The question names the current row and is asked only after the permission check, so a user
    // who may not remove is never asked to confirm.
    if (!vx::confirm(QStringLiteral("Deseja realmente eliminar o representante %1 do terceiro %2 ?")
                         .arg(cdsPG_Representante_Selecionado.fieldByName(QStringLiteral("Nome_Razao_Representante"))->asString(),
                              Nome_Fantasia)))
        return;
    Atualizar_Vinculo(int(cdsPG_Representante_Selecionado.fieldByName(QStringLiteral("ID_Representante"))->asInteger()), false);
}

void TfrmPG_Terceiro_Representante::DBGSelecionadosDblClick()
{
    // Unlike adding and removing, a missing permission gives no message here: the double click
    // simply does nothing.
    if (!Permitir_Visualizar_e_Alterar_Comissao || !cdsPG_Representante_Selecionado.active()
        || cdsPG_Representante_Selecionado.isEmpty())
        return;
    TfrmPG_Terceiro_Representante_Comissao comissao(this);
    // Both ids must be set before the window is shown, because its FormShow builds its select from
    // them.
    comissao.ID_Representante = int(cdsPG_Representante_Selecionado.fieldByName(QStringLiteral("ID_Representante"))->asInteger());
    comissao.ID_Terceiro = ID_Terceiro;
    vx::showModal(comissao);
    // The result of the window is not looked at. The list is read again either way, so changed
    // percentages show at once.
    Carregar_Selecionados();
}

void registerWindows_UfrmPG_Terceiro_Representante()
{
    // The text is the key that openers pass to the window registry, so changing it here means
    // changing it in every call that opens this window.
    vx::registerWindow<TfrmPG_Terceiro_Representante>(QStringLiteral("TfrmPG_Terceiro_Representante"));
}
