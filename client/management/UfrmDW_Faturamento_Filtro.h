#pragma once
// The layout of the billing pivot: the issue dates, the dimensions used as columns (at most
// three) and as check-box filters, and the measures summed. Each "Filtrar" opens a result
// window; the layout stays for the next one.

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBRadioGroup;
} // namespace vx

class TfrmDW_Faturamento_Filtro : public QDialog {
public:
    explicit TfrmDW_Faturamento_Filtro(QWidget *owner = nullptr);

    vx::DBDateEdit *edtData_Emissao_Inicial = nullptr;
    vx::DBDateEdit *edtData_Emissao_Final = nullptr;
    QListWidget *lbDimensoes_Disponiveis = nullptr;
    QListWidget *lbColunas = nullptr;
    QListWidget *lbFiltros = nullptr;
    QListWidget *lbTotais_Disponiveis = nullptr;
    QListWidget *lbTotais_Selecionados = nullptr;
    vx::DBRadioGroup *rgModelos = nullptr;
    QPushButton *btnFiltrar = nullptr;

    // The SQL expression and the column label of a dimension or measure item ("DW_F …");
    // empty for an unknown item.
    static QString Retornar_Nome_Campo(const QString &Campo);
    static QString Retornar_Rotulo_Campo(const QString &Campo);

    void rgModelosClick();
    void btnFiltrarClick();

private:
    void Limpar_Listas();
    bool Aceitar_Coluna(QListWidget *Origem);
};
