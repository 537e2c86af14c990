#pragma once
// TfrmCE_Lote ("Recebimento Inicial de Notas Fiscais"): the first step of receiving material.
// The clerk picks the truck's gate entry and the supplier, types the invoice's date, series
// and number, and enters its lots one line at a time (TfrmCE_Inclui_Item); the server
// creates and numbers each lot at once, so its labels can be printed before the fiscal goods
// receipt of the same invoice exists. An invoice whose goods receipt exists cannot be changed
// here; lots of an earlier receipt of it can be restored.
//
// Opened modally from the main menu. It has no close box and Escape does not close it: the
// only way out is "Sair", which discards the lots of a receipt that was not saved.
//
// The gate-entry picker, the third-party search and the e-mail dialog belong to other areas
// and are opened by name through the window registry, their fields travelling as properties
// (the e-mail dialog's controls are reached by their names); so is the label service.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class TfrmCE_Inclui_Item;
namespace vx {
class DBDateEdit;
class DBGrid;
class Field;
} // namespace vx

class TfrmCE_Lote : public QDialog {
public:
    explicit TfrmCE_Lote(QWidget *owner = nullptr);

    int ID_Terceiro = 0;         // the invoice's supplier; 0 = none chosen
    int ID_PT_Entrada_Saida = 0; // the truck's gate entry; 0 = none

    vx::ClientDataSet cdsCE_Lote{QStringLiteral("cdsCE_Lote")};
    vx::DataSource dsCE_Lote;

    QLineEdit *edtPlaca = nullptr;
    QPushButton *btnProcura_PT_Entrada_Saida = nullptr;
    QLineEdit *edtRazao_Social = nullptr;
    QPushButton *btnBuscar = nullptr;
    vx::DBDateEdit *edtData_Emissao_NF = nullptr;
    QLineEdit *edtSerie = nullptr;
    QLineEdit *edtNumero = nullptr;
    vx::DBGrid *dbgCE_Lote = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnExcluir = nullptr;
    QPushButton *btnGravar = nullptr;
    QPushButton *btnSair = nullptr;
    QPushButton *btnImprimir_Etiquetas = nullptr;
    QPushButton *btnImprimir_Registro_de_Entrada = nullptr;

    // ---- Handlers ----
    void FormCreate();
    void btnProcura_PT_Entrada_SaidaClick();
    void btnBuscarClick();
    void edtRazao_SocialChange();
    void edtSerieChange();
    void edtSerieExit();
    void edtNumeroExit();
    void btnAdicionarClick();
    void dbgCE_LoteDblClick();
    void btnExcluirClick();
    void btnGravarClick();
    void btnSairClick();
    void btnImprimir_EtiquetasClick();
    void btnImprimir_Registro_de_EntradaClick();
    void dbgCE_LoteTitleClick(vx::Field *Campo);

    void Atualizar_Grade_de_Lotes();
    // The notice about material received without certificate, written in the e-mail dialog
    // and mailed to the person in charge and whoever the user adds; false when the user
    // closed the dialog without sending.
    bool Enviar_EMail_Material_sem_Certificado();
    // Its subject and its body (lines ended by a carriage return alone) for the receipt on
    // screen.
    QString Assunto_EMail_Material_sem_Certificado() const;
    QString Corpo_EMail_Material_sem_Certificado();

    // Only "Sair" closes the window.
    void reject() override;

    bool Restauracao_de_Recebimento() const { return boolRestauracao_de_Recebimento; }

private:
    void Inicializar_Indicadores();
    void Limpar_Recebimento();
    void Limpar_Nota_Fiscal();
    void Preparar_Nova_Nota_Fiscal();
    void Verificar_Nota_Fiscal();
    QDateTime Data_Emissao() const; // invalid when the date field is empty
    qint64 Numero_Nota_Fiscal() const;
    bool Grade_com_Linhas();

    // The lot commands of the grid actions.
    QDomDocument Comando_Inclusao(const TfrmCE_Inclui_Item &Item) const;
    QDomDocument Comando_Alteracao(const TfrmCE_Inclui_Item &Item) const;
    bool Verificar_Operacao_Cria_Novo_Lote(int ID_Operacao);
    // The login of the company's person in charge of material without certificate; when the
    // server names none, the message and "supervisor".
    QString Retornar_Responsavel_Material_sem_Certificado();
    // Removes the current row on the server: deletes a lot the receipt created, takes the
    // receipt off a lot it was booked onto.
    void Remover_Linha_Atual(bool Cria_Novo_Lote);
    // Sends a lot command; a refusal of the server is shown, and with Mostrar_Resposta any
    // other text the server answered.
    void Enviar_Comando_Lote(const QDomDocument &Comando, bool Mostrar_Resposta = false);

    bool boolEMail_Enviado_Anteriormente = false;
    bool boolRestauracao_de_Recebimento = false;
    bool boolInclusao_Efetuada = false;
    bool boolAlteracao_Efetuada = false;
    bool boolExclusao_Efetuada = false;
    bool saindo_ = false;
};
