/*
 * Lists the orders linked to one sales order in a string grid and lets a pop-up menu add or remove
 * links. Showing the window first takes the inputs left as properties and then loads the list.
 * Each change goes to the server as an XML command, after which the whole list is read again, so
 * the grid shows what the server holds and not a local edit. Row 0 of the grid carries the titles,
 * so a row count above 1 is the test for having links.
 */
#include "client/sales/UfrmVD_Pedido_Venda_Vinculados.h"

#include "client/sales/UfrmVD_Procura_Pedidos_Vinculados.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>

namespace {

// Sends a link change; the server refuses one for an order no longer open to change.
void Enviar_Vinculo(const QString &Comando, const QString &Pedido, const QString &Vinculo)
{
    // Both numbers travel as text. A refusal is shown to the user but not returned, so the callers
    // reload the list in either case and a refused change simply leaves it as the server has it.
    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), Pedido);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_vinculo"), Vinculo);
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SVD, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

} // namespace

TfrmVD_Pedido_Venda_Vinculados::TfrmVD_Pedido_Venda_Vinculados(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Pedido_Venda_Vinculados"));
    setWindowTitle(QStringLiteral("Cadastro de Pedidos Vinculados"));
    vx::FormBuilder form(this);
    auto paginas = form.tabs(QStringLiteral("pcPedidos_Vinculados"), QTabWidget::South);
    pcPedidos_Vinculados = paginas.widget();
    auto pagina = paginas.page(QStringLiteral("tbsPedidos_Vinculados"), QStringLiteral("Pedidos Vinculados"));
    auto linha = pagina.row();
    editID_Pedido_Venda = linha.field<QLineEdit>(QStringLiteral("Ped. Venda"), QStringLiteral("editID_Pedido_Venda"));
    edtTerceiro_Vinculados = linha.field<QLineEdit>(QStringLiteral("Cliente"), QStringLiteral("edtTerceiro_Vinculados"));
    linha.stretch();
    for (QLineEdit *e : {editID_Pedido_Venda, edtTerceiro_Vinculados}) {
        // The order number displayed here is also the value sent as id_pedido_venda in the
        // commands, so the user must not be able to change it.
        e->setReadOnly(true);
        e->setEnabled(false);
    }
    editID_Pedido_Venda->setFixedWidth(editID_Pedido_Venda->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    edtTerceiro_Vinculados->setFixedWidth(edtTerceiro_Vinculados->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('W'))) + 12);

    strgridPedidos_Vinculados = pagina.add(QStringLiteral("strgridPedidos_Vinculados"), new vx::StringGrid(2, 3),
                                           QStringLiteral("Pedidos Vinculados"));
    strgridPedidos_Vinculados->setFixedColumns(0);
    strgridPedidos_Vinculados->setSelectionBehavior(QAbstractItemView::SelectRows);

    menuPedidos_Vinculados = vx::named(new QMenu(this), QStringLiteral("menuPedidos_Vinculados"));
    menuVincular_Pedido_de_Venda = menuPedidos_Vinculados->addAction(QStringLiteral("Vincular Pedido de Venda"));
    menuVincular_Pedido_de_Venda->setObjectName(QStringLiteral("menuVincular_Pedido_de_Venda"));
    menuEliminar_Pedido_Vinculado = menuPedidos_Vinculados->addAction(QStringLiteral("Eliminar Pedido Vinculado"));
    menuEliminar_Pedido_Vinculado->setObjectName(QStringLiteral("menuEliminar_Pedido_Vinculado"));
    // Nothing can be linked or removed before the first load, which sets both entries from
    // ReadOnly and the number of rows.
    for (QAction *a : {menuVincular_Pedido_de_Venda, menuEliminar_Pedido_Vinculado})
        a->setEnabled(false);
    QObject::connect(menuVincular_Pedido_de_Venda, &QAction::triggered, this,
                     [this] { vx::guarded([this] { menuVincular_Pedido_de_VendaClick(); }); });
    QObject::connect(menuEliminar_Pedido_Vinculado, &QAction::triggered, this,
                     [this] { vx::guarded([this] { menuEliminar_Pedido_VinculadoClick(); }); });
    strgridPedidos_Vinculados->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the signal gives the point in viewport coordinates, so it is mapped from
    // the viewport; mapping from the grid itself would shift the menu by the frame and headers.
    QObject::connect(strgridPedidos_Vinculados, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        menuPedidos_Vinculados->popup(strgridPedidos_Vinculados->viewport()->mapToGlobal(p));
    });
    resize(460, 300);
}

void TfrmVD_Pedido_Venda_Vinculados::showEvent(QShowEvent *event)
{
    vx::takeProperty(this, "ReadOnly", ReadOnly);
    vx::takeProperty(this, "FID_Terceiro", FID_Terceiro);
    // Without a property the text stays as it is, which keeps what an opener wrote straight into
    // the control. These reads come before FormActivate because the load sends the order number.
    if (const QVariant v = vx::takeProperty(this, "editID_Pedido_Venda"); v.isValid())
        editID_Pedido_Venda->setText(v.toString());
    if (const QVariant v = vx::takeProperty(this, "edtTerceiro_Vinculados"); v.isValid())
        edtTerceiro_Vinculados->setText(v.toString());
    QDialog::showEvent(event);
    // Loaded when shown, whether or not the desktop activates the window; the activation that
    // follows the showing does not load it again.
    if (!event->spontaneous()) {
        // Set only when the application itself shows the window. A spontaneous show, such as
        // restoring a minimised window, neither loads here nor marks the next activation as
        // already served.
        Ativacao_da_Exibicao_ = true;
        vx::guarded([this] { FormActivate(); });
    }
}

// Reloads the list when the window becomes active again, for example after another window over it
// is closed. The flag absorbs one activation: showing loads and sets it, the first activation only
// clears it, and the second loads. An activation that arrives while the window is hidden is
// ignored and leaves the flag alone.
bool TfrmVD_Pedido_Venda_Vinculados::event(QEvent *event)
{
    const bool tratado = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && isVisible()) {
        if (Ativacao_da_Exibicao_)
            Ativacao_da_Exibicao_ = false;
        else
            vx::guarded([this] { FormActivate(); });
    }
    return tratado;
}

void TfrmVD_Pedido_Venda_Vinculados::FormActivate()
{
    Carregar_Pedidos_Vinculados();
    Habilitar_Menus_Vinculos(!ReadOnly);
}

// Removal needs a link to act on as well as permission. With Valor true and only the title row
// present, linking is enabled and removal is not.
void TfrmVD_Pedido_Venda_Vinculados::Habilitar_Menus_Vinculos(bool Valor)
{
    menuVincular_Pedido_de_Venda->setEnabled(Valor);
    menuEliminar_Pedido_Vinculado->setEnabled(Valor && strgridPedidos_Vinculados->rowCount() > 1);
}

// Rebuilds the grid from nothing: it shrinks to the title row, then grows by one row for each item
// in the reply. A blank reply, or one that does not parse as XML, leaves the titles alone and
// gives no message.
void TfrmVD_Pedido_Venda_Vinculados::Carregar_Pedidos_Vinculados()
{
    vx::StringGrid &grade = *strgridPedidos_Vinculados;
    // The title row is fixed only while there is a row below it, so fixing is undone before the
    // grid shrinks to one row and restored after the items are in.
    grade.setFixedRows(0);
    grade.setRowCount(1);
    grade.setColumnCount(3);
    grade.clearCells(false);
    const int larguras[] = {50, 110, 240};
    const QStringList titulos = {QStringLiteral("Pedido"), QStringLiteral("Data de Emissão"), QStringLiteral("Cliente")};
    for (int c = 0; c < 3; ++c) {
        grade.setColumnWidth(c, larguras[c]);
        grade.setCell(0, c, titulos[c]);
    }
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_pedidos_vinculados"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), editID_Pedido_Venda->text());
    const QString resposta = Enviar_Comando_SVD(Texto_Comando_XML(comando));
    QDomDocument xml;
    if (!resposta.trimmed().isEmpty() && Carregar_XML(xml, resposta)) {
        for (QDomElement item = xml.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item"))) {
            // The old row count is the index of the new last row: with only the titles present the
            // first item goes to row 1, the next to row 2.
            const int linha = grade.rowCount();
            grade.setRowCount(linha + 1);
            grade.setRowTexts(linha, {item.firstChildElement(QStringLiteral("id_pedido_venda")).text(),
                                      item.firstChildElement(QStringLiteral("data_emissao_pv")).text(),
                                      item.firstChildElement(QStringLiteral("nome_fantasia")).text()});
        }
    }
    if (grade.rowCount() > 1) {
        grade.setFixedRows(1);
        // Makes the first link current, so the removal entry has a row to act on without a click
        // in the grid.
        grade.setCurrentCell(1, 0);
    }
    Habilitar_Menus_Vinculos(!ReadOnly);
}

// Fetches the candidate orders before opening the picker, so an answer with no order ends in a
// message instead of an empty tree. FID_Terceiro and the order number must be set by then, since
// the request is built from them together with the approved status and the current company.
void TfrmVD_Pedido_Venda_Vinculados::menuVincular_Pedido_de_VendaClick()
{
    TfrmVD_Procura_Pedidos_Vinculados procura(this);
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_arvore_pedidos_vinculados"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(FID_Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_pedido_venda"), QString::number(vx::domain::Status_Pedido_Venda::Aprovado));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), editID_Pedido_Venda->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    procura.XML_Retorno = vx::TreePicker::parseReply(Enviar_Comando_SVD(Texto_Comando_XML(comando)));
    // The server answers an empty root when the customer has no order to link.
    if (procura.XML_Retorno.documentElement().firstChildElement(QStringLiteral("pedido_vinculado")).isNull()) {
        vx::information(QStringLiteral("Não existe nenhum pedido pendente do cliente %1.").arg(edtTerceiro_Vinculados->text()));
        return;
    }
    vx::showModal(procura);
    // Zero means the picker was closed without a choice. A new picker is made for each click, so
    // an earlier choice cannot carry over.
    if (procura.ID_Pedido_Retorno == 0)
        return;
    Enviar_Vinculo(QStringLiteral("inserir_pedido_vinculado"), editID_Pedido_Venda->text(), QString::number(procura.ID_Pedido_Retorno));
    Carregar_Pedidos_Vinculados();
}

void TfrmVD_Pedido_Venda_Vinculados::menuEliminar_Pedido_VinculadoClick()
{
    const int linha = strgridPedidos_Vinculados->currentRow();
    // Row 0 is the titles, and a grid with no current cell reports a negative row. With three
    // rows, only 1 and 2 pass.
    if (linha < 1 || linha >= strgridPedidos_Vinculados->rowCount())
        return;
    // Column 0 holds id_pedido_venda as the server sent it, so it goes back as text without
    // conversion.
    const QString pedido = strgridPedidos_Vinculados->cell(linha, 0);
    if (!vx::confirm(QStringLiteral("Deseja realmente excluir o vínculo com o Pedido %1?").arg(pedido)))
        return;
    Enviar_Vinculo(QStringLiteral("excluir_pedido_vinculado"), editID_Pedido_Venda->text(), pedido);
    Carregar_Pedidos_Vinculados();
    menuEliminar_Pedido_Vinculado->setEnabled(!ReadOnly && strgridPedidos_Vinculados->rowCount() > 1);
}

// Registers the window under its class name, by which openers that do not include its header ask
// for it.
void registerWindows_UfrmVD_Pedido_Venda_Vinculados()
{
    vx::registerWindow<TfrmVD_Pedido_Venda_Vinculados>(QStringLiteral("TfrmVD_Pedido_Venda_Vinculados"));
}
