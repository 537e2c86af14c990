/*
 * Runs the window that sorts the unread lots of the open inventory into two grids, those still
 * missing and those confirmed missing. Carregar_Listas fills both from the server, and each button
 * turns the current row of one grid into an XML command that moves the lot to the other. Both
 * commands share the head built by Comando and differ in the elements added after it. The reload
 * is handed to Enviar as a callback, so the grids show what the server holds and are not edited
 * locally. Campo_Ordenado is shared state: title click, search and reload must agree on it.
 */
#include "client/stock/UfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/Inventario_Eletronico_Ajustes.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace Lotes_Nao_Encontrados {

// The lot's own columns travel with the rows, so a command never reads them out of the text.
const QString kColunasDoLote = QStringLiteral("S.ID_Inventario, S.Serie_Lote, S.ID_Lote");

// Fills the request shared by both grids; they differ in the condition, the extra columns and the
// order. The open inventory is asked for again at each call, so a reload does not hold on to one
// found earlier.
QString Sql_Lista(const QString &Condicao, const QString &Extras, const QString &Ordem)
{
    Inventario_Eletronico::Lista_Saldo lista;
    lista.Inventario = Inventario_Eletronico::Inventario_Aberto(frmMain->Empresa_Atual);
    lista.ID_Empresa = frmMain->Empresa_Atual;
    lista.Condicao = Condicao;
    lista.Colunas_Extras = Extras;
    lista.Ordem = Ordem;
    return Inventario_Eletronico::Sql_Lista_Saldo(lista);
}

} // namespace Lotes_Nao_Encontrados

TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados::TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_Eletronico_Lotes_Nao_Encontrados"));
    setWindowTitle(QStringLiteral("Inventário Eletrônico - Lotes Não Encontrados"));
    resize(900, 600);
    // Both datasets get the same preparation here, while their queries are first issued by
    // Carregar_Listas when the window is shown.
    for (vx::ClientDataSet *ds : {&cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados,
                                  &cdsCE_Inventario_Eletronico_Lotes_Realmente_Nao_Encontrados})
        Inventario_Eletronico_Ajustes::Ligar_Lista_Inventario(*ds);
    dsAinda_Nao_Encontrados.setDataSet(&cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados);
    dsRealmente_Nao_Encontrados.setDataSet(&cdsCE_Inventario_Eletronico_Lotes_Realmente_Nao_Encontrados);
    // Rows change through the commands of the two buttons, so the data sources must not put a row
    // into edit state on their own.
    dsAinda_Nao_Encontrados.setAutoEdit(false);
    dsRealmente_Nao_Encontrados.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto topo = form.row();
    auto ordem = topo.group(QStringLiteral("grpOrdenado_por"), QStringLiteral("Ordenado por:"));
    // No dataset is open yet, so the label starts with the bare field name; Carregar_Listas
    // replaces it with the field's display label.
    lblCampo_Ordenado = ordem.label(QStringLiteral("lblCampo_Ordenado"), Campo_Ordenado);
    auto busca = topo.group(QStringLiteral("grpBusca"), QStringLiteral("Buscar no campo ordenado:"));
    edtBusca = busca.add(QStringLiteral("edtBusca"), new QLineEdit, QStringLiteral("Buscar no campo ordenado:"));
    // textChanged fires for each change of the text, so the search follows the typing and needs no
    // button.
    QObject::connect(edtBusca, &QLineEdit::textChanged, this, [this] { vx::guarded([this] { edtBuscaChange(); }); });

    auto ainda = form.group(QStringLiteral("grpLotes_Ainda_Nao_Encontrados"), QStringLiteral("Lotes Ainda Não Encontrados"));
    dbgLotes_Ainda_Nao_Encontrados = Inventario_Eletronico_Ajustes::Lista(ainda, QStringLiteral("dbgLotes_Ainda_Nao_Encontrados"), dsAinda_Nao_Encontrados,
                                           QStringLiteral("Lotes Ainda Não Encontrados"),
                                           {{"Numero_de_Lote", "Lote"},
                                            {"Descricao_Lote", "Descrição"},
                                            {"Saldo_Inventario", "Qtde", "#,##0.000"},
                                            {"Nome_Almoxarifado", "Almoxarifado"},
                                            {"Proprietario_do_Lote", "Proprietário"},
                                            {"Fornecedor_do_Lote", "Fornecedor"},
                                            {"Descr_Localizacao", "Localização"}});
    // Only the upper grid gets a title handler: the search and Campo_Ordenado refer to that list
    // alone, and the lower grid stays in the order its query gives.
    dbgLotes_Ainda_Nao_Encontrados->onTitleClick = [this](vx::Field *f) { dbgLotes_Ainda_Nao_EncontradosTitleClick(f); };

    auto meio = form.row();
    edtJustificativa = meio.field(QStringLiteral("Justificativa"), QStringLiteral("edtJustificativa"), new QLineEdit);
    // The edit stops accepting text at 100 characters, so a longer reason is cut while typing and
    // not at sending.
    edtJustificativa->setMaxLength(100);
    auto barra = meio.toolBar(QStringLiteral("ToolBar1"));
    btnRemover = barra.button(QStringLiteral("btnRemover"), QStringLiteral("excluir"), QStringLiteral("Remover"),
                              [this] { btnRemoverClick(); });
    btnAdicionar = barra.button(QStringLiteral("btnAdicionar"), QStringLiteral("incluir"), QStringLiteral("Adicionar"),
                                [this] { btnAdicionarClick(); });

    auto realmente =
        form.group(QStringLiteral("grpLotes_Realmente_Nao_Encontrados"), QStringLiteral("Lotes Realmente Não Encontrados"));
    dbgLotes_Realmente_Nao_Encontrados =
        Inventario_Eletronico_Ajustes::Lista(realmente, QStringLiteral("dbgLotes_Realmente_Nao_Encontrados"), dsRealmente_Nao_Encontrados,
              QStringLiteral("Lotes Realmente Não Encontrados"),
              {{"Numero_de_Lote", "Lote"},
               {"Descricao_Lote", "Descrição"},
               {"Saldo_Inventario", "Qtde", "#,##0.000"},
               {"Nome_Almoxarifado", "Almoxarifado"},
               {"Proprietario_do_Lote", "Proprietário"},
               {"Fornecedor_do_Lote", "Fornecedor"},
               {"Descr_Localizacao", "Localização"},
               {"Justificativa", "Justificativa"}});
}

// Qt also sends a show event when the window system brings the window back, for instance after it
// was minimised. Those spontaneous events are skipped, so the lists and the chosen sort are reset
// only when the program itself shows the window.
void TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados::FormShow()
{
    // Each opening starts again from the lot number. This must come before Carregar_Listas, which
    // sorts by whatever Campo_Ordenado holds.
    Campo_Ordenado = QStringLiteral("Numero_de_Lote");
    Carregar_Listas();
}

// Both lists as the server holds them now; the upper one keeps its sort.
void TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados::Carregar_Listas()
{
    // The query brings the rows in lot number order, and the user's choice is applied on top of it
    // below. After a click on the title of Descricao_Lote, for example, a reload fetches by
    // Numero_de_Lote and then sorts by Descricao_Lote again.
    Reabrir_Tabela(cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados,
                   Lotes_Nao_Encontrados::Sql_Lista(Inventario_Eletronico::Ainda_Nao_Encontrado(), Lotes_Nao_Encontrados::kColunasDoLote, QStringLiteral("Numero_de_Lote")));
    // The sort is remembered as a field name and looked up after the reopening, so it does not
    // depend on a field object obtained before it. When the name is not found, the label is left
    // empty.
    vx::Field *ordenado = cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados.findField(Campo_Ordenado);
    vx::DBGrid::sortByField(ordenado);
    lblCampo_Ordenado->setText(ordenado ? ordenado->displayLabel() : QString());
    // btnAdicionarClick works on the current row, so after sorting the cursor is put on the row
    // the user sees at the top.
    cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados.first();
    // The justification exists only for confirmed lots, so its column is added to this query
    // alone, in front of the lot's key columns that Comando reads.
    Reabrir_Tabela(cdsCE_Inventario_Eletronico_Lotes_Realmente_Nao_Encontrados,
                   Lotes_Nao_Encontrados::Sql_Lista(Inventario_Eletronico::Confirmado_Nao_Encontrado(),
                             Inventario_Eletronico::Justificativa() + QStringLiteral(" as Justificativa, ") + Lotes_Nao_Encontrados::kColunasDoLote,
                             QString()));
}

void TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados::dbgLotes_Ainda_Nao_EncontradosTitleClick(vx::Field *Campo)
{
    // When the sort is not carried out, field and label keep their old values, so the search goes
    // on using the column the grid is really sorted by.
    if (!vx::DBGrid::sortByField(Campo))
        return;
    // Kept for edtBuscaChange, which searches in this field, and for Carregar_Listas, which sorts
    // by it again after a command.
    Campo_Ordenado = Campo->fieldName();
    lblCampo_Ordenado->setText(Campo->displayLabel());
}

// The first row whose sort field begins with the text typed, case ignored; an empty text
// goes to the first row and no match stays where it was.
void TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados::edtBuscaChange()
{
    vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados;
    if (!ds.active() || ds.isEmpty())
        return;
    // Blanks around the text are ignored: " 12 " looks for rows beginning with "12", and a text of
    // blanks alone counts as empty.
    const QString texto = edtBusca->text().trimmed();
    if (texto.isEmpty())
        ds.first();
    else
        dbgLotes_Ainda_Nao_Encontrados->locatePrefix(Campo_Ordenado, texto);
}

namespace Lotes_Nao_Encontrados {

// The command on the current row of a list: the lot's own series and number.
QDomDocument Comando(vx::ClientDataSet &ds)
{
    // The caller must make sure that the dataset is open and has a current row, since three fields
    // are read from it. The caller then adds "inserir", which tells the two directions apart, and
    // whatever else its direction needs.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_ce_inventario_eletronico_item_nao_encontrado"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_inventario"), ds.fieldByName(QStringLiteral("ID_Inventario"))->asString());
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), ds.fieldByName(QStringLiteral("Serie_Lote"))->asString());
    // The lot is identified by series and ID_Lote, not by the Numero_de_Lote shown in the grid,
    // and the number goes through ID_Lote_Texto to get the form the command uses.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"),
                           Inventario_Eletronico_Ajustes::ID_Lote_Texto(ds.fieldByName(QStringLiteral("ID_Lote"))->asInteger()));
    return comando;
}

} // namespace Lotes_Nao_Encontrados

void TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados::btnAdicionarClick()
{
    vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados;
    if (!ds.active() || ds.isEmpty())
        return;
    // A reason made only of blanks is refused. The trimming serves this check alone; the command
    // carries the text as it was typed.
    if (edtJustificativa->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Favor Informar a Justificativa!!!"));
        edtJustificativa->setFocus();
        return;
    }
    if (!vx::confirmNoPreselected(QStringLiteral("Tem Certeza que Deseja Adicionar o Lote ") +
                     ds.fieldByName(QStringLiteral("Numero_de_Lote"))->asString() +
                     QStringLiteral(" aos Ìtens Realmente Não Encontrados?")))
        return;
    QDomDocument comando = Lotes_Nao_Encontrados::Comando(ds);
    // The whole inventory balance of the lot is declared missing, with no way to enter a part of
    // it: a row with a balance of 12.5 sends all 12.5.
    Adicionar_Elemento_XML(comando, QStringLiteral("quantidade_nao_encontrada"),
                           Inventario_Eletronico_Ajustes::Quantidade_Texto(ds.fieldByName(QStringLiteral("Saldo_Inventario"))));
    Adicionar_Elemento_XML(comando, QStringLiteral("justificativa"), edtJustificativa->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_lancamento"), QString::number(frmMain->Entidade_Atual));
    // "-1" asks for the lot to be confirmed as missing; btnRemoverClick sends the same command
    // with "0" to take it back.
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), QStringLiteral("-1"));
    // The reason has already been copied into the command, so clearing comes after that and before
    // sending. The next lot then needs a reason of its own.
    edtJustificativa->clear();
    // Both lists are reloaded, because a moved lot leaves one and enters the other.
    Inventario_Eletronico_Ajustes::Enviar(comando, [this] { Carregar_Listas(); });
}

void TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados::btnRemoverClick()
{
    // Removal works on the lower grid, whose rows are the confirmed lots; the upper grid's current
    // row plays no part.
    vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico_Lotes_Realmente_Nao_Encontrados;
    if (!ds.active() || ds.isEmpty())
        return;
    if (!vx::confirmNoPreselected(QStringLiteral("Tem Certeza que Deseja Remover o Lote ") +
                     ds.fieldByName(QStringLiteral("Numero_de_Lote"))->asString() +
                     QStringLiteral(" dos Ìtens Realmente Não Encontrados?")))
        return;
    QDomDocument comando = Lotes_Nao_Encontrados::Comando(ds);
    // Taking a lot back needs only its identity and this mark; quantity, reason and responsible
    // person are sent when adding, not here.
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), QStringLiteral("0"));
    Inventario_Eletronico_Ajustes::Enviar(comando, [this] { Carregar_Listas(); });
}

void registerWindows_UfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados()
{
    vx::registerWindow<TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados>(
        QStringLiteral("TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados"));
}
