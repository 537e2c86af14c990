/*
 * Runs a dialog that saves query rows as a workbook, and supplies the cell-writing steps its
 * sheets share. The constructor builds the file group; a derived window adds its controls through
 * Formulario and then calls Terminar_Formulario for the button. A click resolves the path, calls
 * Validar, loads the rows of Sentenca into cdsFI_DVN, has Preencher_Planilha_DVN write them, and
 * saves. A missing file name, a refused check or an empty result returns early and leaves the
 * dialog open.
 */
#include "client/finance/Planilha_DVN.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/Decimal.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FormBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>

// ---- The sheet ----

QString TPlanilha_DVN::Formato_Valor(bool Vermelho)
{
    // The part before the semicolon formats positive amounts and zero, the part after it negative
    // ones. The "_)" leaves a gap as wide as a closing parenthesis, so the digits of both kinds
    // line up.
    return Vermelho ? QStringLiteral("\"R$ \"#,##0.00_);[Red](\"R$ \"#,##0.00)") : QStringLiteral("\"R$ \"#,##0.00_);(\"R$ \"#,##0.00)");
}

void TPlanilha_DVN::Titulo(const QString &Texto, int Colunas)
{
    // The address takes the row first, then the column: with 5 columns the range is "A1:E1".
    const QString faixa = QStringLiteral("A1:") + vx::XlsxWorkbook::address(1, Colunas);
    Planilha.setText(QStringLiteral("A1"), Texto);
    Planilha.setFontSize(faixa, Tamanho_Fonte);
    Planilha.merge(faixa);
    Planilha.setAlignment(faixa, vx::XlsxAlign::Center);
    Planilha.setBorders(faixa);
    Planilha.setBold(QStringLiteral("A1"));
}

void TPlanilha_DVN::Cabecalhos(const QList<TCabecalho_DVN> &Cabecalhos)
{
    for (int i = 0; i < Cabecalhos.size(); ++i) {
        // The list counts from 0 and the columns from 1, so the third heading (i = 2) lands in C3.
        const QString celula = vx::XlsxWorkbook::address(3, i + 1);
        Planilha.setText(celula, Cabecalhos[i].Texto);
        Planilha.setBorders(celula);
        Planilha.setAlignment(celula, Cabecalhos[i].Alinhamento);
        Planilha.setFontSize(celula, Tamanho_Fonte);
        Planilha.setBold(celula);
    }
}

void TPlanilha_DVN::Valor(int Linha, int Coluna, const vx::Decimal &Valor)
{
    const QString celula = vx::XlsxWorkbook::address(Linha, Coluna);
    Planilha.setNumber(celula, Valor);
    // Called without an argument, so negative amounts are not red here. A sheet that wants them
    // red has to set the other format after this call.
    Planilha.setNumberFormat(celula, Formato_Valor());
    Planilha.setAlignment(celula, vx::XlsxAlign::Right);
    Planilha.setFontSize(celula, Tamanho_Fonte);
}

void TPlanilha_DVN::Texto(int Linha, int Coluna, const QString &Texto)
{
    const QString celula = vx::XlsxWorkbook::address(Linha, Coluna);
    Planilha.setText(celula, Texto);
    Planilha.setFontSize(celula, Tamanho_Fonte);
}

void TPlanilha_DVN::Emoldurar_Dados(int Ultima_Linha, int Colunas)
{
    // A last row below 4 means no data was written. Without this test the range would run
    // backwards, such as "A4:E3", and take in the heading row.
    if (Ultima_Linha >= 4)
        Planilha.setBorders(QStringLiteral("A4:") + vx::XlsxWorkbook::address(Ultima_Linha, Colunas));
}

void TPlanilha_DVN::Configurar_Pagina()
{
    Planilha.setPage(vx::XlsxOrientation::Landscape, vx::XlsxPaper::A4, 5);
    Planilha.autoFitColumns();
    Planilha.setPrintScale(50);
    Planilha.setFitToPages(1, 0);
}

// ---- The window ----

TfrmFI_Planilha_DVN::TfrmFI_Planilha_DVN(QWidget *owner, const QString &Nome, const QString &Titulo, const QString &Modulo,
                                         const QString &Provider, const QString &Pasta_Inicial, const QString &Filtro,
                                         const QString &Botao)
    : QDialog(owner), pastaInicial_(Pasta_Inicial)
{
    setObjectName(Nome);
    setWindowTitle(Titulo);
    // Only the connection and provider are tied here; the select text is set anew at each click.
    cdsFI_DVN.bind(frmMain->Conexao(), Modulo, Provider);
    form_ = std::make_unique<vx::FormBuilder>(this);
    vx::FormBuilder arquivo = form_->group(QStringLiteral("gbArquivo_a_Ser_Gerado"), QStringLiteral("Arquivo a Ser Gerado"));
    gbArquivo_a_Ser_Gerado = qobject_cast<QGroupBox *>(arquivo.container());
    fneArquivo_a_Ser_Gerado = arquivo.add(QStringLiteral("fneArquivo_a_Ser_Gerado"), new vx::DirectoryEdit, QStringLiteral("Arquivo a Ser Gerado"));
    fneArquivo_a_Ser_Gerado->setSaveFile(QStringLiteral("Arquivo DVN"), QStringLiteral("xlsx"), Filtro);
    fneArquivo_a_Ser_Gerado->setBrowseHint(QStringLiteral("Arquivo DVN a ser gerado"));
    fneArquivo_a_Ser_Gerado->setInitialFolder(Pasta_Inicial);
    // The trailing slash makes the starting text a bare folder, which Arquivo_a_Ser_Gerado answers
    // with an empty path. Clicking before typing a name therefore gives the message, not a file.
    fneArquivo_a_Ser_Gerado->setText(QDir::toNativeSeparators(Pasta_Inicial + QLatin1Char('/')));
    fneArquivo_a_Ser_Gerado->setMinimumWidth(420);
    // Kept for Terminar_Formulario, since the button can be created only after the derived
    // window's controls if it is to stand below them. Until then btnGerar is null.
    botao_ = Botao;
}

vx::FormBuilder &TfrmFI_Planilha_DVN::Formulario() { return *form_; }

void TfrmFI_Planilha_DVN::Terminar_Formulario()
{
    auto botoes = form_->row();
    btnGerar = botoes.button(QStringLiteral("btnGerar_DVN"), botao_, [this] { btnGerarClick(); });
    form_->stretch();
}

QString TfrmFI_Planilha_DVN::Arquivo_a_Ser_Gerado() const
{
    const QString digitado = fneArquivo_a_Ser_Gerado->text().trimmed();
    // This runs before the separators are normalized, so both kinds of slash have to be tested.
    if (digitado.isEmpty() || digitado.endsWith(QLatin1Char('/')) || digitado.endsWith(QLatin1Char('\\')))
        return {};
    const QString nome = QDir::fromNativeSeparators(digitado);
    // An absolute name stays as typed, while a relative one is placed under the initial folder:
    // "maio" with "C:/DVN" gives "C:/DVN/maio".
    QString caminho = QDir(pastaInicial_).absoluteFilePath(nome);
    // Only the .xlsx form is written: a name without it (or with the old format's) gets it.
    const QString sufixo = QFileInfo(caminho).suffix().toLower();
    // The extra 1 removes the dot too: "maio.xls" becomes "maio" and then "maio.xlsx". Other
    // endings are kept, so "lista.v2" becomes "lista.v2.xlsx", and "maio.XLSX" stays as it is
    // because the suffix was lowered only for comparing.
    if (sufixo == QLatin1String("xls") || sufixo == QLatin1String("txt"))
        caminho.chop(sufixo.size() + 1);
    if (sufixo != QLatin1String("xlsx"))
        caminho += QStringLiteral(".xlsx");
    return caminho;
}

void TfrmFI_Planilha_DVN::btnGerarClick()
{
    const QString arquivo = Arquivo_a_Ser_Gerado();
    if (arquivo.isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o nome do arquivo DVN à ser gerado"));
        return;
    }
    // Runs before Sentenca is called, so a derived window can build its select from values already
    // checked.
    if (!Validar())
        return;
    {
        // The block ends the life of aguarde before the message about missing data can appear.
        Mensagem_Aguarde aguarde;
        // An earlier click that found no rows leaves the dataset open, so it is closed before the
        // new select text is set.
        cdsFI_DVN.close();
        cdsFI_DVN.setCommandText(Sentenca());
        cdsFI_DVN.open();
    }
    if (cdsFI_DVN.isEmpty()) {
        vx::information(QStringLiteral("Não existem dados disponíveis para a geração da planilha"));
        return;
    }
    {
        Mensagem_Aguarde aguarde;
        vx::XlsxWorkbook pasta;
        vx::XlsxSheet &planilha = pasta.addSheet();
        Preencher_Planilha_DVN(planilha);
        // The typed name may include subfolders that do not exist yet; mkpath creates the whole
        // chain and accepts one already there.
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        pasta.save(arquivo);
    }
    if (Mostrar_Sucesso)
        vx::information(QStringLiteral("Arquivo gerado com sucesso!"));
    accept();
}
