/*
 * Sends the server a span of dates and shows which received invoices are not active. Processing
 * checks the dates, clears the last result, sends one XML command and reads two elements of the
 * reply: a list of receipt numbers, each looked up and put in the grid, and the state services
 * that failed, shown by a coloured circle and a label. Touching a date resets that status line. A
 * double click opens the receipt of the chosen row.
 */
#include "client/tax/UfrmLF_Validacao_NFEs_Recebidas.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLabel>
#include <QPainter>

namespace {

// The span one validation asks about at most.
constexpr int kDias_Validacao = 10;

const QString kConsulta_Mais_Tarde = QStringLiteral("Se alguma SEFAZ estiver fora de Operação, repetir a Consulta mais tarde!");

} // namespace

TCirculo_Status::TCirculo_Status(QWidget *parent) : QWidget(parent)
{
    setFixedSize(16, 16);
}

void TCirculo_Status::Definir_Cor(const QColor &cor)
{
    cor_ = cor;
    // Only asks for a repaint; paintEvent later reads the stored colour, so the colour must be set
    // before this call.
    update();
}

void TCirculo_Status::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(cor_);
    // One pixel is taken off each side so the black outline is not cut at the edge of the 16 by 16
    // widget.
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

TfrmLF_Validacao_NFEs_Recebidas::TfrmLF_Validacao_NFEs_Recebidas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLF_Validacao_NFEs_Recebidas"));
    setWindowTitle(QStringLiteral("Validação de NFe's Recebidas"));
    vx::FormBuilder form(this);
    {
        auto datas = form.row();
        datas.label(QStringLiteral("lblData_Processamento"), QStringLiteral("Data Processamento:"));
        edtData_Inicial = datas.add(QStringLiteral("edtData_Inicial"), new vx::DBDateEdit(), QStringLiteral("Data Inicial"));
        datas.label(QStringLiteral("lblAte"), QStringLiteral("até"));
        edtData_Final = datas.add(QStringLiteral("edtData_Final"), new vx::DBDateEdit(), QStringLiteral("Data Final"));
        datas.button(QStringLiteral("btnProcessar"), QStringLiteral("&Processar"), [this] { btnProcessarClick(); });
        datas.stretch();
    }
    // Two rows from the start: the fixed title row and one data row, which stays blank while there
    // is nothing to list.
    stgNFes_Nao_Ativas = form.add(QStringLiteral("stgNFes_Nao_Ativas"), new vx::StringGrid(2, 4), QStringLiteral("NFe's não Ativas"));
    stgNFes_Nao_Ativas->setFixedRows(1);
    stgNFes_Nao_Ativas->setFixedColumns(0);
    stgNFes_Nao_Ativas->onDoubleClick = [this] { stgNFes_Nao_AtivasDblClick(); };
    {
        auto situacao = form.row();
        shCor_Retorno_Atividade_SEFAZ =
            situacao.add(QStringLiteral("shCor_Retorno_Atividade_SEFAZ"), new TCirculo_Status, QStringLiteral("Situação das SEFAZ"));
        lblOperacao_SEFAZ = situacao.label(QStringLiteral("lblOperacao_SEFAZ"), kConsulta_Mais_Tarde);
        situacao.stretch();
    }
    shCor_Retorno_Atividade_SEFAZ->hide();
    // Entering either date hides the last status, which belonged to the earlier query. The grid
    // keeps its rows until the next processing.
    for (vx::DBDateEdit *data : {edtData_Inicial, edtData_Final})
        vx::onFocusIn(data, [this] { Situacao_Padrao(); });
}

void TfrmLF_Validacao_NFEs_Recebidas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Situacao_Padrao();
    stgNFes_Nao_Ativas->setRowTexts(0, {QStringLiteral("AR"), QStringLiteral("Nota Fiscal"), QStringLiteral("Dt. Emissão"), QStringLiteral("Fornecedor")});
}

void TfrmLF_Validacao_NFEs_Recebidas::Situacao_Padrao()
{
    lblOperacao_SEFAZ->setText(kConsulta_Mais_Tarde);
    shCor_Retorno_Atividade_SEFAZ->hide();
}

void TfrmLF_Validacao_NFEs_Recebidas::Limpar_Grade()
{
    // Shrinking to two rows drops the surplus of a longer earlier result; row 1 survives the cut
    // and so has to be blanked separately.
    stgNFes_Nao_Ativas->setRowCount(2);
    stgNFes_Nao_Ativas->setRowTexts(1, {QString(), QString(), QString(), QString()});
}

void TfrmLF_Validacao_NFEs_Recebidas::btnProcessarClick()
{
    // The span is a difference in days: from the 1st to the 11th is 10 and passes, from the 1st to
    // the 12th is 11 and is refused. A reversed span gives a negative difference, passes the first
    // test and is caught by the second.
    const QDate inicial = edtData_Inicial->date(), final_ = edtData_Final->date();
    // An empty initial date counts as the earliest one, so the span test answers first.
    if (final_.isValid() && (!inicial.isValid() || inicial.daysTo(final_) > kDias_Validacao)) {
        vx::information(QStringLiteral("O intervalo entre as Datas não pode ser maior que 10 dias!"));
        return;
    }
    if (!inicial.isValid() || !final_.isValid() || final_ < inicial) {
        vx::information(QStringLiteral("Favor informar um Intervalo entre Datas Válido!"));
        return;
    }
    Limpar_Grade();
    Situacao_Padrao();
    // Lives until the method returns, so the wait message covers both the command and the lookup
    // made for each receipt.
    Mensagem_Aguarde aguarde;
    const QString resposta = Enviar_Comando_SLF(QStringLiteral("<validar_nfes_recebidas>") + Elemento_Comando("id_empresa", frmMain->Empresa_Atual)
                                                + Elemento_Comando("data_inicial", inicial.toString(QStringLiteral("dd/MM/yyyy")))
                                                + Elemento_Comando("data_final", final_.toString(QStringLiteral("dd/MM/yyyy")))
                                                + QStringLiteral("</validar_nfes_recebidas>"));
    // With an empty reply the window stays as just reset, with a blank grid and no circle.
    if (resposta.trimmed().isEmpty())
        return;
    QDomDocument documento;
    documento.setContent(resposta);
    const QDomNodeList ars = documento.elementsByTagName(QStringLiteral("ars_com_nfes_nao_ativas"));
    if (!ars.isEmpty() && !ars.at(0).toElement().text().trimmed().isEmpty()) {
        // The next free row, after the titles. It advances only when a row is written, so skipped
        // numbers leave no gaps.
        int linha = 1;
        for (const QString &texto : ars.at(0).toElement().text().split(QLatin1Char(','))) {
            bool ok = false;
            // For "12, 15,x" the numbers 12 and 15 are looked up and "x" is passed over.
            const qint64 id = texto.trimmed().toLongLong(&ok);
            if (!ok)
                continue;
            // The left join still returns a receipt that has no matching third party, with an
            // empty supplier name.
            const QStringList recebimento = Select_Generico_Linha_SLF(
                QStringLiteral("Select R.Nota_Fiscal_Receb, R.Data_Emissao_NF_Receb, T.Nome_Fantasia From CO_Recebimento R"
                               " Left Join PG_Terceiro T On T.ID_Terceiro = R.ID_Terceiro Where R.ID_Recebimento = ")
                + vx::sqlNumber(id));
            if (recebimento.isEmpty())
                continue;
            // The first receipt uses the blank row 1; the second finds linha at 2 with 2 rows and
            // grows the grid to 3.
            if (linha >= stgNFes_Nao_Ativas->rowCount())
                stgNFes_Nao_Ativas->setRowCount(linha + 1);
            stgNFes_Nao_Ativas->setRowTexts(linha++, {QString::number(id), recebimento.value(0).trimmed(), recebimento.value(1).trimmed(),
                                                      recebimento.value(2).trimmed()});
        }
    }
    const QDomNodeList estados = documento.elementsByTagName(QStringLiteral("estado_fora_de_operacao"));
    // Three outcomes: no such element leaves the default text and no circle, an empty one means
    // that all services answered and shows green, and one with text shows red and names it.
    if (!estados.isEmpty()) {
        const QString estado = estados.at(0).toElement().text().trimmed();
        shCor_Retorno_Atividade_SEFAZ->Definir_Cor(estado.isEmpty() ? QColor(Qt::green) : QColor(Qt::red));
        shCor_Retorno_Atividade_SEFAZ->show();
        lblOperacao_SEFAZ->setText(estado.isEmpty() ? QStringLiteral("Todas \"SEFAZ\" responderam à Solicitação")
                                                    : QStringLiteral("\"SEFAZ\" ") + estado + QStringLiteral(" fora de Operação"));
    }
}

void TfrmLF_Validacao_NFEs_Recebidas::stgNFes_Nao_AtivasDblClick()
{
    const int linha = stgNFes_Nao_Ativas->currentRow();
    // A double click on the titles, or with no current row, counts as one on the first data row; a
    // blank row opens nothing.
    const QString ar = stgNFes_Nao_Ativas->cell(linha < 1 ? 1 : linha, 0).trimmed();
    if (ar.isEmpty())
        return;
    // The receipt number travels as a property set on the opened window by the callback.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento"), this,
                                        [&](QWidget &w) { w.setProperty("ID_Numero_AR_a_Retornar", ar.toInt()); });
}

void registerWindows_UfrmLF_Validacao_NFEs_Recebidas()
{
    vx::registerWindow<TfrmLF_Validacao_NFEs_Recebidas>(QStringLiteral("TfrmLF_Validacao_NFEs_Recebidas"));
}
