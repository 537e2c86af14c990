#pragma once
// "Inventário de Materiais de Terceiros (Detalhado)": the balances of the lots one customer owns,
// one line per balance with the origin of its raw material (the first parent lot) and the
// customer material it is reserved for, printed on TrptCE_Inventario_Mat_Terceiros_Detalhado.
// The company's own third party is refused as owner.

#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmCE_Inventario_Mat_Terceiros_Detalhado : public QDialog {
public:
    explicit TfrmCE_Inventario_Mat_Terceiros_Detalhado(QWidget *owner = nullptr);

    int ID_Proprietario_do_Lote = 0;
    QString sSQL;

    QLineEdit *edtProprietario_Lote = nullptr;
    QToolButton *btnBuscar_Proprietario_Lote = nullptr;
    QLineEdit *edtMateria_Prima_Cliente = nullptr;
    QPushButton *btnProcessar = nullptr;

    void btnBuscar_Proprietario_LoteClick();
    void btnProcessarClick();

    // The select of the balances of the owner, with the filter text when one is typed.
    QString Montar_Selecao() const;
};

namespace Materiais_Terceiros {

// The owner picker both views of the customer's material share: the third-party search of
// customers (kind 2, no CNPJ filter required); `escolhido` gets the id and legal name of the
// third party chosen, and is not called when the search returns none.
void Buscar_Proprietario_Lote(QWidget *owner, std::function<void(int, const QString &)> escolhido);

// The read-only owner field, its "..." button and the "&Processar/Imprimir" button, laid out
// in `janela`; the filter field of the detailed view goes between them when `filtro` is given.
struct Campos {
    QLineEdit *edtProprietario_Lote = nullptr;
    QToolButton *btnBuscar_Proprietario_Lote = nullptr;
    QLineEdit *edtMateria_Prima_Cliente = nullptr;
    QPushButton *btnProcessar = nullptr;
};
Campos Montar_Campos(QDialog *janela, bool filtro, std::function<void()> buscar, std::function<void()> processar);

// The first two steps of the processing: the confirmation, then the owner check (message when
// there is none). False stops.
bool Confirmar_Processamento(int ID_Proprietario_do_Lote);

} // namespace Materiais_Terceiros
