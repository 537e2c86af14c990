#pragma once
// What the receiving reports share: their preview, the pieces of their selects that print numbers
// with leading zeros, and the frame of their forms.

#include "client/purchasing/Controles_Compras.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QWidget;

// The preview, maximised; without Pdf it offers only the spreadsheet export.
void Visualizar_Relatorio_Recebimento(vx::report::PageModel Paginas, QWidget *Dono, bool Pdf = true);

// An integer expression as text of Digitos digits with leading zeros ("9101" to "00009101").
QString Zeros_a_Esquerda_SQL(const QString &Expressao, int Digitos);

// The supplier search of the receiving filters (suppliers, without the CNPJ filter required):
// nothing when it was cancelled, else the id chosen (0 when none) and its legal name trimmed.
std::optional<TEscolha_Compras> Procurar_Fornecedor_Recebimento(QWidget *Dono);

// The current company's trade name, for the page headers that show it.
QString Nome_Fantasia_Empresa_Recebimento();

// A report form over the rows of a window (cdsRelatorio, given a clone of its cursor): A4 with
// the company (qrlEmpresa) and the title (qrlTitulo) in the page header, and the page footer with
// the issue, Rotulo followed by the printing user, and the page number. The company, the issue
// and the user are read when it is laid out.
class TRelatorio_Recebimento {
public:
    virtual ~TRelatorio_Recebimento() = default;

    vx::ClientDataSet cdsRelatorio{QStringLiteral("cdsRelatorio")};
    vx::report::Report qrptRelatorio;

    vx::report::PageModel Preparar();
    void Visualizar(QWidget *owner);

protected:
    TRelatorio_Recebimento(const QString &Titulo, vx::report::Orientation Orientacao, const QString &Rotulo, bool Pdf = true);
    // The company the page header names.
    virtual QString Empresa() const = 0;
    // The title the page header shows: the fixed one unless a report completes it.
    virtual QString Titulo() const { return titulo_; }
    double Largura() const { return qrptRelatorio.pageSetup().printableRect().width(); }

private:
    vx::report::DataSetRows rows_;
    QDateTime emissao_;
    QString titulo_, empresa_, responsavel_;
    bool pdf_;
};
