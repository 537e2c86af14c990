// The stock lists of the balance tree: the printed list of the last search or of the ticked
// lots, and the stock list spreadsheet. Each sends a copy of a kept request with the print
// marker; the kept requests and the tree stay as they were.

#include "client/stock/UfrmSaldos_em_Estoque.h"

#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Saldos_em_Estoque.h"
#include "client/stock/UrptLista_de_Estoque.h"
#include "client/stock/UrptLista_de_Estoque_Improdutivos.h"

#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/files/XlsxWorkbook.h"
#include "platform/widgets/Dialogs.h"

#include <QScopeGuard>
#include <QStringList>
#include <QUrl>

namespace {

// The two print commands hand the first text to Lista_de_Estoque_Permitida, the spreadsheet export
// the second.
const QString kSemPermissaoImprimir = QStringLiteral("Usuário sem Permissão para Imprimir a Lista de Estoque");
const QString kSemPermissaoExportar = QStringLiteral("Usuário sem Permissão para Exportar a Lista de Estoque");

} // namespace

// The checks common to the three commands, in their order.
bool TfrmSaldos_em_Estoque::Lista_de_Estoque_Permitida(const QString &Mensagem_Sem_Permissao) const
{
    // Tested before the permission, so a user held back on both counts sees only the message about
    // the companies.
    if (Filtrar_Todas_Empresas_Selecionado) {
        vx::information(QStringLiteral("Não é possível realizar a operação pois foram filtrados Lotes de todas as Empresas.!!!"));
        return false;
    }
    if (!Permitir_Impressao_da_Lista_de_Estoque) {
        vx::information(Mensagem_Sem_Permissao);
        return false;
    }
    return true;
}

// The request the selected lots are printed and exported from: the copy of the last filter,
// or the current request when the tree came from the direct request (no filter was kept).
const QDomDocument &TfrmSaldos_em_Estoque::Pedido_Base_Lista_de_Estoque() const
{
    // Both branches are lvalues of one type, so the reference leads to the kept document itself
    // and not to a temporary. The result can still be a null document when neither request exists;
    // the export tests for that before it goes on.
    return XML_Filtro_Temporario.documentElement().isNull() ? XML_Input_Atual : XML_Filtro_Temporario;
}

// Sends a print request under the wait window; the reply, "" when empty.
QString TfrmSaldos_em_Estoque::Enviar_Pedido_Lista_de_Estoque(const QDomDocument &Pedido)
{
    Mostrar_Mensagem_Aguarde();
    // The guard hides the wait window on each way out, an exception while sending included.
    const auto fim = qScopeGuard([] { Esconder_Mensagem_Aguarde(); });
    const QString resposta = Enviar_Pedido_Saldos(Pedido);
    // A reply of blanks or line breaks alone comes back as "", so the caller needs no more than
    // isEmpty(); another reply is returned untrimmed.
    return resposta.trimmed().isEmpty() ? QString() : resposta;
}

// Prints the reply of a print request: the products in the non-productive mode, the lots
// otherwise (with their observations when the user asks for them).
void TfrmSaldos_em_Estoque::Imprimir_Lista_de_Estoque(const QString &Resposta)
{
    if (Resposta.isEmpty())
        return;
    // Copies of a QDomDocument share one tree, so a new document is assigned to let go of the old
    // tree instead of changing it for another holder.
    XML_Saldos_em_Estoque = QDomDocument();
    Carregar_XML(XML_Saldos_em_Estoque, Resposta);
    if (Consulta_de_Materiais_Improdutivos) {
        TrptLista_de_Estoque_Improdutivos rpt(this);
        rpt.Lista_dos_Produtos = Ler_Produtos_Impressao(Resposta);
        {
            // The inner block ends the guard's life before Visualizar, so the wait window is
            // already gone when the preview opens.
            Mostrar_Mensagem_Aguarde();
            const auto fim = qScopeGuard([] { Esconder_Mensagem_Aguarde(); });
            rpt.Preencher_TBL_Estoque();
        }
        rpt.Visualizar();
        return;
    }
    // Asked before the wait window goes up again, so the question is not shown together with it.
    const bool observacao = vx::confirm(QStringLiteral("Deseja imprimir o campo de Observação dos Lotes?"));
    TrptLista_de_Estoque rpt(this);
    rpt.Lista_dos_Lotes = Ler_Lotes_Impressao(Resposta);
    rpt.Imprimir_Observacao_Lote = observacao;
    {
        Mostrar_Mensagem_Aguarde();
        const auto fim = qScopeGuard([] { Esconder_Mensagem_Aguarde(); });
        rpt.Preencher_TBL_Estoque();
    }
    rpt.Visualizar();
}

void TfrmSaldos_em_Estoque::ImprimirListadeEstoque1Click()
{
    if (!Lista_de_Estoque_Permitida(kSemPermissaoImprimir))
        return;
    if (XML_Input_Atual.documentElement().isNull())
        return;
    // The empty second argument passes no selected lots, so ticks in the tree play no part here.
    // An empty reply ends in Imprimir_Lista_de_Estoque without a message.
    Imprimir_Lista_de_Estoque(Enviar_Pedido_Lista_de_Estoque(Montar_Pedido_Impressao_Saldos(XML_Input_Atual, {})));
}

void TfrmSaldos_em_Estoque::ImprimirListadeEstoqueProdutosSelecionados1Click()
{
    if (!Lista_de_Estoque_Permitida(kSemPermissaoImprimir))
        return;
    // The ticks are gathered anew at each click, because the check below reads the vector and the
    // request further down takes Lista_de_Lotes_Selecionados.
    Montar_Lista_de_Lotes_Selecionados();
    if (Vetor_Lotes_Selecionados.isEmpty()) {
        vx::information(QStringLiteral("Não existem Lote(s) selecionado(s)"));
        return;
    }
    Imprimir_Lista_de_Estoque(
        Enviar_Pedido_Lista_de_Estoque(Montar_Pedido_Impressao_Saldos(Pedido_Base_Lista_de_Estoque(), Lista_de_Lotes_Selecionados)));
}

void TfrmSaldos_em_Estoque::btnExportar_Lista_Estoque_ExcelClick()
{
    if (!Lista_de_Estoque_Permitida(kSemPermissaoExportar))
        return;
    if (Pedido_Base_Lista_de_Estoque().documentElement().isNull())
        return;
    // The wait window stays up until the file is written, however this ends.
    Mostrar_Mensagem_Aguarde();
    auto aguarde = qScopeGuard([] { Esconder_Mensagem_Aguarde(); });
    // Nothing stops the export when no lot is ticked, unlike the print of the selected lots: the
    // request is then sent with the list as this call leaves it.
    Montar_Lista_de_Lotes_Selecionados();
    const QString resposta = Enviar_Pedido_Saldos(Montar_Pedido_Impressao_Saldos(Pedido_Base_Lista_de_Estoque(), Lista_de_Lotes_Selecionados));
    if (resposta.trimmed().isEmpty())
        return;
    XML_Saldos_em_Estoque = QDomDocument();
    Carregar_XML(XML_Saldos_em_Estoque, resposta);
    if (Consulta_de_Materiais_Improdutivos)
        return;

    // The table stands between reply and sheet: its fields are declared first, the lots are added
    // next, and Gerar_Planilha_Lista_de_Estoque then reads it by field name.
    Declarar_Tabela_Lista_de_Estoque(tblLista_Estoque_Excel);
    for (const Lote_Impressao &lote : Ler_Lotes_Impressao(resposta))
        Adicionar_Lote_Lista_de_Estoque(tblLista_Estoque_Excel, lote, true);

    vx::XlsxWorkbook pasta;
    // Held by reference, so what is written to the sheet lands in the workbook that is saved
    // below.
    vx::XlsxSheet &planilha = pasta.addSheet();
    Gerar_Planilha_Lista_de_Estoque(planilha);
    planilha.setPage(vx::XlsxOrientation::Landscape, vx::XlsxPaper::A4, 5);

    // Dismissing the guard before hiding the window by hand keeps it from being hidden a second
    // time on return. It has to be down before the message box appears.
    aguarde.dismiss();
    Esconder_Mensagem_Aguarde();
    // Written under a temporary name and renamed over an older file.
    const QString arquivo = vx::systemPath(QStringLiteral("Lista de Estoque.xlsx"));
    pasta.save(arquivo);
    vx::information(QStringLiteral("Arquivo gerado com sucesso!"));
    Abrir_pelo_Desktop(QUrl::fromLocalFile(arquivo));
}

void TfrmSaldos_em_Estoque::Negritar_Celula(vx::XlsxSheet &Planilha, const QString &Coluna, int Linha)
{
    // Joins column and row into a cell address: "B" and 3 give "B3".
    Planilha.setBold(Coluna + QString::number(Linha));
}

void TfrmSaldos_em_Estoque::Gerar_Planilha_Lista_de_Estoque(vx::XlsxSheet &Planilha)
{
    Planilha.setName(QStringLiteral("Lista de Estoque"));
    Planilha.setText(QStringLiteral("A1"), QStringLiteral("Lista de Estoque"));
    Planilha.setFontSize(QStringLiteral("A1"), 14);
    const QStringList titulos = {QStringLiteral("Descrição Lote"), QStringLiteral("Lote Fornecedor"), QStringLiteral("Entrada"),
                                 QStringLiteral("FOR"),            QStringLiteral("DP"),              QStringLiteral("Quantidade"),
                                 QStringLiteral("Reserva"),        QStringLiteral("Terceiro"),        QStringLiteral("Almoxarifado"),
                                 QStringLiteral("Localização"),    QStringLiteral("Observação")};
    for (int i = 0; i < titulos.size(); ++i) {
        // Column numbers start at 1, so the eleven titles run from A to K. The letters in the row
        // loop below are fixed by hand and must follow the same order as this list.
        const QString coluna = vx::XlsxWorkbook::columnName(i + 1);
        Planilha.setText(coluna + QStringLiteral("3"), titulos[i]);
        Planilha.setBorders(coluna + QStringLiteral("3"));
        Negritar_Celula(Planilha, coluna, 3);
    }
    // Data starts in row 4, under the title in row 1 and the heads in row 3. Three lots fill rows
    // 4 to 6 and give 7 here; an empty table gives 4, so the ranges stay valid as B4:B4 and C4:C4.
    const int ultima = 4 + tblLista_Estoque_Excel.recordCount();
    Planilha.setAlignment(QStringLiteral("B4:B%1").arg(ultima), vx::XlsxAlign::Left);
    Planilha.setNumberFormat(QStringLiteral("C4:C%1").arg(ultima), QStringLiteral("dd/mm/yyyy"));

    const auto campo = [this](const char *nome) { return tblLista_Estoque_Excel.fieldByName(QString::fromLatin1(nome)); };
    int linha = 4;
    for (tblLista_Estoque_Excel.first(); !tblLista_Estoque_Excel.eof(); tblLista_Estoque_Excel.next()) {
        // Made anew for each row because it copies linha; created once outside the loop it would
        // keep pointing at row 4.
        const auto celula = [linha](const char *coluna) { return QLatin1String(coluna) + QString::number(linha); };
        // An empty text leaves its cell unwritten instead of storing an empty string.
        const auto texto = [&](const char *coluna, const char *nome) {
            const QString valor = campo(nome)->asString();
            if (!valor.isEmpty())
                Planilha.setText(celula(coluna), valor);
        };
        texto("A", "Descricao_Lote");
        texto("B", "Numero_Lote_Fornecedor");
        // A missing date leaves the cell blank. The day count below is treated alike, so a lot
        // with 0 days can be told from one without a count.
        if (!campo("Data_Entrada_Lote")->isNull())
            Planilha.setDate(celula("C"), campo("Data_Entrada_Lote")->asDate());
        texto("D", "Fornecedor");
        if (!campo("Dias_no_Estoque")->isNull())
            Planilha.setNumber(celula("E"), double(campo("Dias_no_Estoque")->asInteger()));
        // The two quantities are written without a null test, so F and G get a number in each row.
        Planilha.setNumber(celula("F"), campo("Quantidade_Lote")->asDecimal());
        Planilha.setNumber(celula("G"), campo("Quantidade_Reservada")->asDecimal());
        texto("H", "Nome_Terceiro");
        texto("I", "Nome_Almoxarifado");
        texto("J", "Descricao_Localizacao");
        texto("K", "Observacao_Lote");
        ++linha;
    }
    // Comes last, when the cells that decide the widths are filled.
    Planilha.autoFitColumns();
}
