#pragma once
// What the production report windows share: the lot owner chosen in the search of customers and
// suppliers and shown read-only beside its "..." button, and the company and user lines their
// printouts carry.

#include <QString>

#include <functional>
#include <initializer_list>

class QLineEdit;
class QToolButton;
namespace vx {
class FormBuilder;
namespace report {
class Report;
}
} // namespace vx

// The owner's caption, its read-only name and the "..." button, in one row of form.
struct TCampo_Proprietario_Lote {
    QLineEdit *Nome = nullptr;
    QToolButton *Botao = nullptr;
};
TCampo_Proprietario_Lote Campo_Proprietario_Lote(vx::FormBuilder &form, const QString &Titulo, const QString &Nome_Edit,
                                                 const QString &Nome_Botao);

// The search of customers and suppliers with type 2 preselected and no CNPJ confirmation;
// true when a third party was chosen, whose id and legal name then fill ID and Campo.
bool Procurar_Proprietario_Lote(QWidget *Dono, int &ID, QLineEdit *Campo);

// "Responsável Impressão: " and the current user's name.
QString Responsavel_Impressao();

// The operation types of the current company's CFOP identifiers of one type ("E" or "S"), as
// the list of an In (...): an identifier the company has not registered gives 0, which no row
// names.
QString Operacoes_dos_CFOP(std::initializer_list<const char *> Identificadores, const QString &Tipo, int ID_Empresa);

// Goods without lot sent out or received before this day are no longer followed.
inline const char *const kInicio_Pendencias_sem_Lote = "'20140101'";

// A line of a report's page header: its item's name, its text when the page prints, bold or not.
struct TLinha_Cabecalho {
    QString Nome;
    std::function<QString()> Texto;
    bool Negrito = false;
};
// The page header of a production report: the report's title (qrlTitulo) bold and centred, and
// under it each line centred, 6 mm apart; the band is as high as they need.
void Cabecalho_Relatorio_Producao(vx::report::Report &Relatorio, double Largura, std::initializer_list<TLinha_Cabecalho> Linhas,
                                  double Tamanho_Titulo = 12);
