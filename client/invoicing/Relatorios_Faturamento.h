#pragma once
// What the invoicing listings share: the trade name of the company's own record among the
// customers and suppliers, and the page footer naming when and by whom the listing was printed.

#include <QDateTime>
#include <QString>

class QWidget;
namespace vx::report {
class Band;
class PageModel;
} // namespace vx::report

// The moment and the user a listing names at its foot; read when the listing is laid out.
struct TRodape_Relatorio_Faturamento {
    QDateTime Emissao;
    QString Responsavel; // "Responsável Impressão: " and the user's description

    // Takes the current moment and user.
    void Preparar();
};

// The current company's trade name as a customer and supplier.
QString Nome_Fantasia_Empresa_Relatorio();

// "Emissão:" with the date and time, the responsible user and "Página:" with the page number.
void Rodape_Relatorio_Faturamento(vx::report::Band &Rodape, double Largura, const TRodape_Relatorio_Faturamento &Dados);

// The preview of a laid-out listing, maximised, modal over Dono.
void Visualizar_Relatorio_Faturamento(vx::report::PageModel Paginas, QWidget *Dono);
