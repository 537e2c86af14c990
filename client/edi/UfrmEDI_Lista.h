#pragma once
// What the three lists of stored EDI exchanges with one customer share (ship notices, schedules,
// daily schedules): a read-only grid on the base window that stays empty until "&Filtrar", the
// filter by direction (sent to or received from the customer) and issue date, and the grid's
// pop-up "&Imprimir" of the current row. The main menu opens each list per customer, with the
// customer's CNPJ root and trade name.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QString>

#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace vx {
class DBDateEdit;
class DBRadioGroup;
} // namespace vx

// One list: its table, key and issue date, and its own texts.
struct Lista_EDI {
    QString Tabela;        // "EDI_Aviso_Embarque"
    QString Sentenca;      // the list's select before the filter, "Select * From EDI_Aviso_Embarque"
    QString Chave;         // its key, "ID_Aviso_Embarque"
    QString Campo_Emissao; // the issue date the range filters, "NF_Data_Emissao"
    bool Ate_o_Fim_do_Dia; // the end date counts until 23:59:59 (issue dates that hold an hour)
    QString Titulo_Tipo;   // the direction radio group's caption
    QString Mensagem_Tipo; // shown when no direction is chosen
};

// The select's condition for the rows of one direction ("Enviados": the receiver's root,
// otherwise the transmitter's) issued in the range. An empty (null) date is the zero date
// 30/12/1899, so an empty start lists from the beginning and an empty end lists nothing. The
// root and the dates enter as quoted literals.
QString Condicao_Lista_EDI(const Lista_EDI &Lista, bool Enviados, const QString &Raiz_CNPJ, const QDate &Inicio, const QDate &Fim);
// Only the range of issue dates, for the print of one row of the list.
QString Condicao_Periodo_EDI(const Lista_EDI &Lista, const QDate &Inicio, const QDate &Fim);

class TfrmEDI_Lista : public TfrmPadraoCadastro {
public:
    // A grid column: field, heading, display format.
    struct Coluna {
        const char *campo;
        const char *titulo;
        const char *formato;
    };

    TfrmEDI_Lista(QWidget *owner, const Lista_EDI &Lista, const QString &Nome_Tabela, const std::vector<Coluna> &Colunas);

    QString CNPJ_CPF_do_Cliente_Fornecedor;      // the customer's CNPJ root (eight digits)
    QString Nome_Fantasia_do_Cliente_Fornecedor; // shown after "Cliente / Fornecedor:"

    vx::ClientDataSet cdsEDI_Lista;
    QLabel *lblNome_Fantasia = nullptr;
    vx::DBRadioGroup *rgTipo = nullptr;
    vx::DBDateEdit *dtpData_Inicial = nullptr;
    vx::DBDateEdit *dtpData_Final = nullptr;
    QPushButton *btnFiltrar_Lista = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *mniImprimir = nullptr;

    void FormCreate() override;
    void FormShow() override;
    // A list: nothing is inserted, changed or deleted, whatever key or path asks for it.
    void btnIncluirClick() override {}
    void btnAlterarClick() override {}
    void btnExcluirClick() override {}
    void btnconfirmarClick() override {}

    void btnFiltrar_ListaClick();
    void mniImprimirClick();

    const Lista_EDI &Lista() const { return lista_; }
    // The range of the last filter, as the print selects its row again.
    QString Condicao_Periodo() const;

protected:
    // Prints the current row of the list (the list holds rows).
    virtual void Imprimir_Linha_Atual(qint64 Chave) = 0;

private:
    Lista_EDI lista_;
    QDate inicio_, fim_;
};
