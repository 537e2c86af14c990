#pragma once
// The filter window of the printed book summaries: an optional list (register type, document
// type or list kind), the period, the starting page (padded to five digits on leaving it) and
// "Imprimir", which the window of each summary handles.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
}

struct Lista_Livro_Fiscal {
    QString Nome, Rotulo;
    QStringList Itens; // the first is chosen at the start
};

class Janela_Livro_Fiscal : public QDialog {
public:
    // An empty list name gives no list; Com_Pagina false gives no starting page.
    Janela_Livro_Fiscal(QWidget *owner, const QString &Nome, const QString &Titulo, const Lista_Livro_Fiscal &Lista, bool Com_Pagina = true);

    QComboBox *cbLista = nullptr; // also under the list's own name
    vx::DBDateEdit *edtData_para_Impressao_Inicial = nullptr, *edtData_para_Impressao_Final = nullptr;
    QLineEdit *edtPagina_Inicial_para_Impressao = nullptr;
    QPushButton *btnImprimir = nullptr;

    void edtPagina_Inicial_para_ImpressaoExit();
    virtual void btnImprimirClick() = 0;

protected:
    // The frame's checks of the fields and of both accounting years.
    bool Verificar_Filtro() const;
    QString Pagina_Inicial() const;
};
