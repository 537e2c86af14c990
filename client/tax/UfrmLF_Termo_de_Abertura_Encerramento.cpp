/*
 * Collects the values for the opening or closing term of a register of entries or exits and prints
 * it through a report object. The constructor builds the two choices and four text fields, and the
 * exit handlers reformat the order number and the page total. The print button checks that
 * everything is filled in, opens the report, sets its texts from the fields and only then shows
 * it.
 */
#include "client/tax/UfrmLF_Termo_de_Abertura_Encerramento.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Valor_por_Extenso.h"
#include "client/tax/UrptLF_Termo_de_Abertura_Encerramento.h"

#include "platform/format/Format.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TfrmLF_Termo_de_Abertura_Encerramento::TfrmLF_Termo_de_Abertura_Encerramento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLF_Termo_de_Abertura_Encerramento"));
    setWindowTitle(QStringLiteral("Termo de Abertura e Encerramento"));
    vx::FormBuilder form(this);
    cbTipo_de_Documento = form.field<QComboBox>(QStringLiteral("Tipo de Documento"), QStringLiteral("cbTipo_de_Documento"));
    cbTipo_de_Documento->addItems({QStringLiteral("Entrada"), QStringLiteral("Saída")});
    cbTipo_de_Documento->setCurrentIndex(0);
    cbTipo_de_Termo = form.field<QComboBox>(QStringLiteral("Tipo de Termo"), QStringLiteral("cbTipo_de_Termo"));
    cbTipo_de_Termo->addItems({QStringLiteral("Abertura"), QStringLiteral("Encerramento")});
    cbTipo_de_Termo->setCurrentIndex(0);
    // Captures the form builder by reference, which is sound because it is called only inside this
    // constructor.
    const auto numero = [&](const QString &rotulo, const QString &nome) {
        QLineEdit *e = form.field<QLineEdit>(rotulo, nome);
        e->setMaximumWidth(80);
        return e;
    };
    edtNumero_de_Ordem = numero(QStringLiteral("Número de Ordem"), QStringLiteral("edtNumero_de_Ordem"));
    // The order number and the page total are reformatted when left; the initial page has no such
    // handler and prints as typed, apart from outer blanks.
    vx::onExit(edtNumero_de_Ordem, [this] { edtNumero_de_OrdemExit(); });
    edtPagina_Inicial_Impressao = numero(QStringLiteral("Página Inicial para Impressão:"), QStringLiteral("edtPagina_Inicial_Impressao"));
    edtQtde_Total_de_Paginas = numero(QStringLiteral("Quantidade Total de Páginas"), QStringLiteral("edtQtde_Total_de_Paginas"));
    vx::onExit(edtQtde_Total_de_Paginas, [this] { edtQtde_Total_de_PaginasExit(); });
    edtData_por_Extenso = form.field<QLineEdit>(QStringLiteral("Data por Extenso"), QStringLiteral("edtData_por_Extenso"));
    edtData_por_Extenso->setMinimumWidth(edtData_por_Extenso->fontMetrics().averageCharWidth() * 50);
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

// Asks for zeros on the left up to five places and puts the result back in the field, so the
// printed order number is the text shown here.
void TfrmLF_Termo_de_Abertura_Encerramento::edtNumero_de_OrdemExit()
{
    edtNumero_de_Ordem->setText(Preencher_Zeros_Esquerda(edtNumero_de_Ordem->text(), 5));
}

void TfrmLF_Termo_de_Abertura_Encerramento::edtQtde_Total_de_PaginasExit()
{
    edtQtde_Total_de_Paginas->setText(Preencher_Zeros_Esquerda(edtQtde_Total_de_Paginas->text(), 5));
}

void TfrmLF_Termo_de_Abertura_Encerramento::btnImprimirClick()
{
    // The two choices are tested again with each text field, which lets one message cover all six
    // values. An index below 0 means nothing is chosen, and a text of blanks counts as empty.
    for (const QLineEdit *e : {edtNumero_de_Ordem, edtPagina_Inicial_Impressao, edtQtde_Total_de_Paginas, edtData_por_Extenso})
        if (cbTipo_de_Documento->currentIndex() < 0 || cbTipo_de_Termo->currentIndex() < 0 || e->text().trimmed().isEmpty()) {
            vx::information(QStringLiteral("Todos os campos devem ser preenchidos!"));
            return;
        }
    const QString total = edtQtde_Total_de_Paginas->text().trimmed();
    // The number is needed only for the amount in words; the printed figures use the text, so a
    // total shown as 00050 keeps its zeros on the page while the words are made from 50.
    const qint64 paginas = vx::strToInt(total); // a total that is no whole number stops here
    TrptLF_Termo_de_Abertura_Encerramento termo(this);
    // A company without its own third party, town or state has nothing to print: say so.
    if (!termo.Abrir()) {
        vx::information(QStringLiteral("Não Existem Informações a Serem Impressas com os Parâmetros Atuais"));
        return;
    }
    // Both choices are read by position, in the order the constructor adds them: 0 is "Abertura"
    // or "Entrada". Reordering those lists would swap the printed titles.
    const bool abertura = cbTipo_de_Termo->currentIndex() == 0;
    termo.Registro = cbTipo_de_Documento->currentIndex() == 0 ? QStringLiteral("REGISTRO DE ENTRADAS") : QStringLiteral("REGISTRO DE SAÍDAS");
    // An opening term carries the initial page typed by the user, a closing term the total, which
    // is the number of the last page.
    termo.Folha = QStringLiteral("FOLHA: ") + (abertura ? edtPagina_Inicial_Impressao->text().trimmed() : total);
    termo.Termo = abertura ? QStringLiteral("TERMO DE ABERTURA") : QStringLiteral("TERMO DE ENCERRAMENTO");
    termo.Numero_de_Ordem = QStringLiteral("Nº de Ordem ") + edtNumero_de_Ordem->text().trimmed();
    QStringList extenso;
    // Only the first entry of the list reaches the page. Reading it with value(0) gives an empty
    // text if the list has none, where an index would go out of range.
    Gerar_Valor_por_Extenso(extenso, QString(), vx::Decimal(paginas), QString(), 3, 60, QLatin1Char(' '), Moeda_Sem_Moeda);
    termo.Primeira_Linha = QStringLiteral("Contém este livro ") + total + QStringLiteral(" (") + extenso.value(0).trimmed() + QLatin1Char(')');
    termo.Segunda_Linha = QStringLiteral("folhas(s) numeradas tipograficamente, do nº 1 ao nº ") + total + QStringLiteral(" e");
    termo.Terceira_Linha = (abertura ? QStringLiteral("servirá") : QStringLiteral("serviu"))
                           + QStringLiteral(" para o lançamento das operações próprias do estabelecimento do contribuinte");
    termo.Data_Extenso = edtData_por_Extenso->text().trimmed().toUpper();
    // Comes last because the texts above are plain members of the report and must be set before it
    // is shown.
    termo.Visualizar();
}

void registerWindows_UfrmLF_Termo_de_Abertura_Encerramento()
{
    vx::registerWindow<TfrmLF_Termo_de_Abertura_Encerramento>(QStringLiteral("TfrmLF_Termo_de_Abertura_Encerramento"));
}
