// The images of the client: one table from the name a window gives an action to the icon of the
// Breeze theme that shows it. The build bundles exactly the icons named here (read from this
// file by platform/widgets/CMakeLists.txt) as a Qt resource, so the client looks the same under
// any desktop and needs no theme at run time.

#include "platform/widgets/FormBuilder.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// Q_INIT_RESOURCE must be called outside any namespace.
static void initIconResource()
{
    Q_INIT_RESOURCE(vx_icons);
}

namespace vx {

namespace {

// Keep one entry per line in this exact shape: the build reads the icon names from these lines.
// captioned: the icon alone does not tell the action apart, so the button shows its caption too.
struct IconEntry {
    const char *action;
    const char *themeIcon;
    bool captioned;
};

constexpr IconEntry kIconTable[] = {
    // The standard register toolbar and navigation.
    {"incluir", "list-add", false},
    {"excluir", "list-remove", false},
    {"alterar", "document-edit", false},
    {"confirmar", "dialog-ok-apply", false},
    {"cancelar", "dialog-cancel", false},
    {"primeiro", "go-first", false},
    {"anterior", "go-previous", false},
    {"proximo", "go-next", false},
    {"ultimo", "go-last", false},
    {"filtrar", "view-filter", false},
    {"imprimir", "document-print", false},
    {"procurar", "edit-find", false},
    {"sair", "application-exit", false},
    {"calendario", "view-calendar", false},
    {"historico", "view-history", false},
    {"excel", "x-office-spreadsheet", false},
    // Push buttons named by their caption (see captionAction).
    {"ok", "dialog-ok", false},
    {"confirma", "dialog-ok-apply", false},
    {"cancela", "dialog-cancel", false},
    {"adicionar", "list-add", false},
    {"remover", "list-remove", false},
    {"pesquisar", "edit-find", false},
    {"enviar", "mail-send", false},
    {"visualizar", "document-preview", false},
    {"gravar", "document-save", false},
    {"aprovar", "approved", false},
    {"reprovar", "dialog-cancel", false},
    {"primeira", "go-first", false},
    {"proxima", "go-next", false},
    {"ultima", "go-last", false},
    {"fechar", "window-close", false},
    {"salvar_pdf", "document-save-as", false},
    {"exportar_planilha", "x-office-spreadsheet", false},
    {"nova_procura", "view-filter", false},
    // The windows around a third party: several are addresses or figures, so they say which.
    {"credito", "wallet-open", true},
    {"fiscal", "view-financial-category-income", true},
    {"endereco", "mail-message", true},
    {"gerencial", "view-statistics", true},
    {"ficha", "document-properties", true},
    {"relacionamento", "user-properties", true},
    {"entrega", "go-home", true},
    {"representantes", "system-users", true},
    {"financeiro", "view-financial-account", true},
    {"etiqueta", "tag", true},
    {"banco", "view-bank", true},
    {"destino", "draw-arrow-forward", true},
    {"origem", "draw-arrow-back", true},
    {"analise", "office-chart-line", true},
    // A lot and its history.
    {"movimento", "view-list-details", false},
    {"rastreamento", "distribute-graph", false},
    {"rastreamento_qualidade", "flag", false},
    {"reserva", "object-locked", false},
    {"desativar_reserva", "object-unlocked", false},
    {"certificado", "view-certificate", false},
    {"certificado_qualidade", "view-certificate", false},
    {"comprimento", "measure", false},
    {"cadastro_lotes", "document-properties", false},
    {"saldo_movimento", "view-list-details", false},
    {"saldo_rastreamento", "distribute-graph", false},
    {"saldo_qualidade", "flag", false},
    {"saldo_pedidos", "view-pim-tasks", false},
    {"saldo_representantes", "system-users", false},
    {"saldo_lotes", "document-properties", false},
    {"saldo_certificado", "view-certificate", false},
    {"saldo_excel", "x-office-spreadsheet", false},
    // The balance tree's nodes (the lots themselves are the coloured legend squares below).
    {"saldo_almoxarifado", "go-home", false},
    {"saldo_produto", "package", false},
    {"saldo_terceiro", "im-user", false},
    {"saldo_comprimento", "measure", false},
    // Users and their product groups.
    {"grupos", "view-list-tree", true},
    {"subgrupos", "view-list-text", true},
    {"departamento", "folder", false},
    {"pessoa", "im-user", false},
    // The pending approvals of the main window (buttons with their caption).
    {"assinatura", "document-sign", false},
    // The chart of accounts and the sales order window.
    {"saldo", "view-financial-account-savings", false},
    {"vinculados", "insert-link", false},
    {"motivo", "documentinfo", false},
    {"notas", "view-financial-list", false},
    {"saldos", "package", false},
    {"cliente", "im-user", false},
    {"reservas", "object-locked", false},
    {"comissao", "format-currency", false},
    {"btnAE_Requis_Compra", "view-pim-tasks", false},
    {"btnAE_Cotac_Compra", "view-financial-category-income", false},
    {"btnAE_Pedido_Compra", "document-new", false},
    {"btnAE_Pedido_Venda", "document-send", false},
    {"btnAE_Solic_NF", "office-report", false},
    {"btnAE_Contrato_Compra", "document-sign", false},
    {"btnFI_Solicitacao_Verba", "wallet-open", false},
    {"btnFicha_Tecnica_Produto", "document-properties", false},
    {"btnSolicitacoes_Movto_Estoque", "package", false},
    {"btnPesagens", "kt-set-max-download-speed", false},
    {"btnFA_Carta_de_Correcao", "edit-undo", false},
    {"btnVD_Contato", "view-pim-contacts", false},
    {"btnPG_Terceiro_Analise_Credito", "office-chart-line", false},
    // The order portfolio's list.
    {"alteracoes_preco", "office-chart-line-stacked", false},
    {"posicao_entrega", "view-time-schedule", false},
    // The sales order item window.
    {"preco_especial", "tag", false},
    {"cotacao", "document-preview", false},
    {"dados_cancelamento", "help-about", false},
    {"cancelar_item", "edit-table-delete-row", false},
    {"liquidar_item", "task-complete", false},
    // The sales order's minimum duplicate releases: on (image 35) and off (image 36).
    {"valor_min_liberado", "object-unlocked", false},
    {"valor_min_bloqueado", "object-locked", false},
    {"pedido_venda", "document-send", false},
    {"os_pendentes", "view-pim-tasks", false},
    // The invoice window's own work: pending loadings and invoice requests, finalisation,
    // cancellation, due dates, the NF-e XML and the return invoice.
    {"carregamentos", "document-import", false},
    {"solicitacoes_nf", "document-new-from-template", false},
    {"finalizar_nf", "document-edit-sign", false},
    {"cancelar_nf", "document-close", false},
    {"vencimentos", "view-calendar-day", false},
    {"reenviar_xml", "document-export", false},
    {"nf_retorno", "document-open-recent", false},
    // The production order window.
    {"finalizar_op", "task-complete", true},
    {"ordem_producao", "folder", false},
    {"processo_op", "run-build", false},
    // Purchasing workflows: the return of a document to its sender.
    {"devolver", "edit-undo", false},
    {"cancelar_item", "edit-delete-remove", false},
    // The production order process window.
    {"cancelar_processo_op", "process-stop", false},
    {"estornar_finalizacao", "edit-undo", false},
    {"eventos_paradas", "view-calendar-list", false},
    {"inspecoes", "view-task", false},
    {"pedido_compra", "document-new", false},
    // The by-product picker: the chosen rows go back to the opener.
    {"incluir_subprodutos", "edit-select-all", false},
    // The gate entry window.
    {"saida_sem_pesagem", "arrow-right-double", false},
    // The invoice item window.
    {"dados_importacao", "globe", false},
    {"cadastro_produto", "package-x-generic", false},
    // The lengths of a cutting-plan destination, beside the window's own toolbar.
    {"incluir_comprimento", "edit-table-insert-row-below", false},
    {"alterar_comprimento", "edit-rename", false},
    {"excluir_comprimento", "edit-table-delete-row", false},
    {"confirmar_comprimento", "checkmark", false},
    {"cancelar_comprimento", "edit-clear-history", false},
    // The invoice search's tree: invoices (image 0) and their items (image 1).
    {"nota_fiscal", "document-properties", false},
    {"nota_fiscal_item", "view-list-details", false},
    // The production order receipt: finalisation, cancellation, the labels again and by-products.
    {"finalizar_recebimento_op", "task-complete", true},
    {"cancelar_recebimento_op", "document-revert", false},
    {"reimprimir_etiqueta", "document-print-direct", false},
    {"subprodutos_recebimento", "archive-insert", false},
    // The invoice request window: the delivery party's register beside the customer's.
    {"dados_cliente_entrega", "im-user-away", false},
    // The standard invoice texts: the filled text goes back to the invoice.
    {"retornar_texto", "insert-text", false},
    // The truck loading: pending expeditions, their inclusion by block, the pending loadings, the
    // profitability and the invoices of the loading.
    {"expedicoes_pendentes", "view-calendar-upcoming-days", false},
    {"inclusao_por_bloco", "view-list-icons", false},
    {"carregamentos_pendentes", "view-pim-tasks-pending", false},
    {"lucratividade_carregamento", "office-chart-area-stacked", false},
    {"notas_fiscais_carregamento", "document-multiple", false},
    // The purchase order search's tree: orders (image 0) and their items (image 1).
    {"pedido_compra", "view-list-tree", false},
    {"item_pedido_compra", "view-list-text", false},
    // The production grouping's reload with the current filter.
    {"atualizar", "view-refresh", false},
    // The production follow-up panel's refresh and the event adjustment's clearing of the end.
    {"atualizar_painel", "view-refresh", false},
    {"apagar_data_final", "edit-clear", false},
    // The delivery position: the order's delivery party.
    {"terceiro_entrega", "user-identity", false},
    // The invoice request's re-entry request from a processing invoice.
    {"solicitacao_nf_reentrada", "go-previous-use", false},
    // The accounting months register: the balances of all accounts in the month.
    {"saldos_contabeis", "taxes-finances", false},
    // The fixed asset window: the asset's movements, and filling or clearing its write-off date.
    {"movimentacao_ativo", "view-history", false},
    {"data_baixa_ativo", "view-calendar-day", false},
    // The title register: the payment slip's typed line of a payable.
    {"codigo_barras", "view-barcode", false},
    // The remittance batch window: the cancellation details of a cancelled batch.
    {"detalhes_cancelamento_bordero", "documentinfo", false},
};

// Squares of a legend: their colour is what they say, so they are drawn, not themed.
struct Swatch {
    const char *action;
    QRgb colour;
};

constexpr Swatch kSwatches[] = {
    {"saldo_lote", qRgb(0x2e, 0x8b, 0x3a)},           // own lot: green
    {"saldo_lote_terceiro", qRgb(0x1f, 0x4e, 0x9c)},  // third party's material: blue
    {"saldo_inspecao", qRgb(0xc6, 0x28, 0x28)},       // held by quality inspection: red
    {"pedido_pendente", qRgb(0x2e, 0x8b, 0x3a)},      // sales order item approved and pending: green
    {"pedido_cancelado", qRgb(0xc6, 0x28, 0x28)},     // cancelled: red
    {"pedido_atendido", qRgb(0x1f, 0x4e, 0x9c)},      // served: blue
};

const IconEntry *findEntry(const QString &action)
{
    for (const IconEntry &entry : kIconTable)
        if (action == QLatin1String(entry.action))
            return &entry;
    return nullptr;
}

QIcon renderSvg(const QString &themeIcon)
{
    initIconResource();
    QSvgRenderer renderer(QStringLiteral(":/vx/icons/%1.svg").arg(themeIcon));
    if (!renderer.isValid())
        return {};
    QIcon result;
    for (int side : {16, 22, 32, 44}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        result.addPixmap(QPixmap::fromImage(image));
    }
    return result;
}

QIcon drawSwatch(QRgb colour)
{
    QImage image(36, 36, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    painter.setBrush(QColor(colour));
    painter.drawRoundedRect(QRectF(5, 5, 26, 26), 4, 4);
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

QIcon makeIcon(const QString &action)
{
    for (const Swatch &swatch : kSwatches)
        if (action == QLatin1String(swatch.action))
            return drawSwatch(swatch.colour);
    if (const IconEntry *entry = findEntry(action))
        return renderSvg(QLatin1String(entry->themeIcon));
    return {};
}

QHash<QString, QIcon> &iconCache()
{
    static QHash<QString, QIcon> cache;
    return cache;
}

void clearIconCache()
{
    iconCache().clear();
}

} // namespace

QIcon icon(const QString &name)
{
    auto &cache = iconCache();
    if (cache.isEmpty())
        qAddPostRoutine(clearIconCache); // pixmaps must go before the application object
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, makeIcon(name));
    return *it;
}

bool iconNeedsCaption(const QString &name)
{
    for (const Swatch &swatch : kSwatches)
        if (name == QLatin1String(swatch.action))
            return false;
    const IconEntry *entry = findEntry(name);
    return !entry || entry->captioned;
}

QString themeIconName(const QString &name)
{
    const IconEntry *entry = findEntry(name);
    return entry ? QLatin1String(entry->themeIcon) : QString();
}

QString captionAction(const QString &caption)
{
    // "&Próxima" -> "proxima", "Salvar PDF" -> "salvar_pdf".
    QString action;
    for (const QChar c : caption.normalized(QString::NormalizationForm_D).trimmed().toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            action += c;
        else if (c == u' ')
            action += u'_';
    }
    const IconEntry *entry = findEntry(action);
    return entry && !entry->captioned ? action : QString();
}

QStringList iconNames()
{
    QStringList names;
    for (const IconEntry &entry : kIconTable)
        names << QLatin1String(entry.action);
    for (const Swatch &swatch : kSwatches)
        names << QLatin1String(swatch.action);
    names.sort();
    return names;
}

} // namespace vx
