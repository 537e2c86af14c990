#pragma once
// The road the credit-limit lists and the business-volume declarations share: a workbook file
// chosen in "Arquivo a Ser Gerado", one select through the window's provider, one sheet written
// cell by cell and printed landscape on A4 at half size, one page wide; then the window closes.
// TfrmFI_Planilha_DVN is the window's frame (file edit, button, the checks and the saving),
// TPlanilha_DVN the writer of the steps every sheet repeats (title, headings, value cells).

#include "platform/dataset/ClientDataSet.h"
#include "platform/files/XlsxWorkbook.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class QGroupBox;
class QPushButton;

namespace vx {
class Decimal;
class DirectoryEdit;
class FormBuilder;
} // namespace vx

// The chooser's filter: only the .xlsx form is written.
inline const QString kFiltro_Planilha_DVN = QStringLiteral("Arquivo xlsx (*.xlsx)");

// One heading of row 3.
struct TCabecalho_DVN {
    QString Texto;
    vx::XlsxAlign Alinhamento = vx::XlsxAlign::Left;
};

class TPlanilha_DVN {
public:
    // The amounts: "R$ 1.234,56", negative ones in parentheses (and red with Vermelho).
    static QString Formato_Valor(bool Vermelho = false);

    TPlanilha_DVN(vx::XlsxSheet &Planilha, double Tamanho_Fonte) : Planilha(Planilha), Tamanho_Fonte(Tamanho_Fonte) {}

    // A1 with the text, merged over the headings' columns, centred, framed and bold.
    void Titulo(const QString &Texto, int Colunas);
    // Row 3: each heading framed, aligned, bold, at the sheet's font size.
    void Cabecalhos(const QList<TCabecalho_DVN> &Cabecalhos);
    // A number as an amount (the value format, right-aligned).
    void Valor(int Linha, int Coluna, const vx::Decimal &Valor);
    // A text; the cell keeps a text format set before.
    void Texto(int Linha, int Coluna, const QString &Texto);
    // The block of the data rows (from row 4) framed.
    void Emoldurar_Dados(int Ultima_Linha, int Colunas);
    // Landscape A4, 5-point margins, columns fitted, half size, one page wide.
    void Configurar_Pagina();

    vx::XlsxSheet &Planilha;
    const double Tamanho_Fonte;
};

class TfrmFI_Planilha_DVN : public QDialog {
public:
    // Nome: the window's object name; Modulo / Provider: where cdsFI_DVN runs its select;
    // Pasta_Inicial: the folder the chooser opens and the text starts in; Filtro: the
    // chooser's name filter; Botao: the button's caption.
    TfrmFI_Planilha_DVN(QWidget *owner, const QString &Nome, const QString &Titulo, const QString &Modulo, const QString &Provider,
                        const QString &Pasta_Inicial, const QString &Filtro, const QString &Botao);

    vx::ClientDataSet cdsFI_DVN{QStringLiteral("cdsFI_DVN")};
    QGroupBox *gbArquivo_a_Ser_Gerado = nullptr;
    vx::DirectoryEdit *fneArquivo_a_Ser_Gerado = nullptr;
    QPushButton *btnGerar = nullptr;

    // The checks, the select, the workbook and its saving; the window closes when done.
    void btnGerarClick();
    // The file the workbook is saved as: the typed name (relative to the initial folder),
    // ".xlsx" given when it has no such extension; empty when the name is only a folder.
    QString Arquivo_a_Ser_Gerado() const;

protected:
    // The window's form, below the file group, for its own controls; the button is added after.
    vx::FormBuilder &Formulario();
    void Terminar_Formulario();
    // The window's own checks after the file name's (the period); false when refused.
    virtual bool Validar() { return true; }
    // The select of the rows.
    virtual QString Sentenca() const = 0;
    // Writes the rows of cdsFI_DVN into the workbook's sheet.
    virtual void Preencher_Planilha_DVN(vx::XlsxSheet &Planilha) = 0;
    // Whether "Arquivo gerado com sucesso!" is shown at the end.
    bool Mostrar_Sucesso = true;

private:
    QString pastaInicial_, botao_;
    std::unique_ptr<vx::FormBuilder> form_;
};
