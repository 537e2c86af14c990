#pragma once
// What the remittance batch window and the loose-instruction batch window show alike around
// their titles: the account with its group and search button, the total with the generated and
// cancellation movements (each shown only when filled), the creator and the sender with their
// moments, the cancellation details' toolbar button, and the grid's pop-up menu. A batch window
// derives from TQuadros_do_Bordero for the controls.

#include "client/shell/Select_Generico.h"

#include <QString>

#include <functional>

class QAction;
class QDomDocument;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;

namespace vx {
class ClientDataSet;
class DBEdit;
class DBGrid;
class Field;
class FieldForm;
} // namespace vx

struct TQuadros_do_Bordero {
    QLineEdit *edtGrupo = nullptr, *edtConta = nullptr;
    QToolButton *btnProcura_Conta = nullptr;
    QLineEdit *edtVlr_Total = nullptr;
    QLabel *lblMovimento_Gerado = nullptr, *lblMovimento_Cancelamento = nullptr;
    vx::DBEdit *dbedtID_Movimento_Gerado = nullptr, *dbedtID_Movimento_Cancelamento = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr, *edtResp_Envio = nullptr;
    QToolButton *btnCancelamento_Detalhes = nullptr;

    void Linha_Conta(vx::FieldForm &Form, std::function<void()> Procura_Conta);
    void Linha_Total_e_Movimentos(vx::FieldForm &Form, vx::Field *Gerado, vx::Field *Cancelamento, int Largura_do_Total);
    void Grupo_Responsaveis(vx::FieldForm &Form, vx::Field *Inclusao, vx::Field *Envio);
    void Botao_Detalhes_do_Cancelamento(QWidget *Too_padrao, std::function<void()> Detalhes);
    void Mostrar_Movimentos(bool Gerado, bool Cancelado);
    // The account's and its group's descriptions and the creator's and sender's names: the first
    // four columns of the row read for the batch's account (all blank without one).
    void Mostrar_Textos_da_Conta(const Vetor_Dinamico_Padrao &Linha);
};

// Whether the batch list has a current batch (a new one being inserted counts), and an integer
// column of it (0 when null or when there is none).
bool Bordero_Atual(const vx::ClientDataSet &Bordero);
qint64 Inteiro_do_Bordero(const vx::ClientDataSet &Bordero, const char *Campo);

// The remittance command of a batch: its number under Elemento and the current user as sender.
QDomDocument Comando_de_Remessa(const QString &Comando, const QString &Elemento, qint64 Numero);

// The cancellation command of a batch: its number under Elemento, the current user, the reason.
QDomDocument Comando_de_Cancelamento(const QString &Comando, const QString &Elemento, qint64 Numero, const QString &Motivo);

// The cancellation details of the current batch of number Numero, read from its columns.
void Mostrar_Cancelamento_do_Bordero(QWidget *Dono, const vx::ClientDataSet &Bordero, qint64 Numero);

// The stamps of a new batch: the current company, now to the whole second, the current user and
// the status awaiting sending in Campo_Status.
void Carimbar_Novo_Bordero(vx::ClientDataSet &Bordero, const QString &Campo_Status);

// The grid's pop-up menu, and one entry of it running Clique guarded.
QMenu *Menu_da_Grade(QWidget *Dono, vx::DBGrid *Grade, const QString &Nome);
QAction *Item_do_Menu(QMenu *Menu, const QString &Nome, const QString &Rotulo, std::function<void()> Clique);
