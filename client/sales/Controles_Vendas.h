#pragma once
// Controls the sales windows lay out the same way: the "..." button of a search beside the
// box it fills, the read-only box showing a description and the customer group of the
// contacts and their quotations; and the quotations' cancellation with its reason.

#include "client/shell/Agora_em_Segundos.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QGroupBox;
class QLineEdit;
class QToolButton;
class QWidget;
struct TProduto;
namespace vx {
class ClientDataSet;
class DBEdit;
class DBLookupComboBox;
class Field;
class FieldForm;
class FormBuilder;
} // namespace vx

// A "..." button named Nome, the hint as its tooltip and accessible name, running Acao.
QToolButton *Botao_Procura(vx::FormBuilder &Linha, const QString &Nome, const QString &Dica, std::function<void()> Acao);

// A read-only box with its caption, Largura pixels wide.
QLineEdit *Texto_Somente_Leitura(vx::FormBuilder &Linha, const QString &Rotulo, const QString &Nome, int Largura);

// The contact status choice of the contacts' searches ("Todos" for none) over Status, which
// Abrir_Status_Contato fills with every row of VD_Status_Contato.
vx::DBLookupComboBox *Escolha_Status_Contato(vx::FormBuilder &Linha, vx::ClientDataSet &Status);
void Abrir_Status_Contato(vx::ClientDataSet &Status);

// "Dados do Cliente" (gbDados_do_Cliente): the registered customer's name (edtCliente) with its
// "..." (btnProcura_Cliente, running Procurar), then the typed name, town and state, and the
// phone and person, bound to the five fields given in that order.
struct TDados_do_Cliente {
    QGroupBox *Grupo = nullptr;
    QLineEdit *edtCliente = nullptr;
    QToolButton *btnProcura_Cliente = nullptr;
    vx::DBEdit *Razao_Social = nullptr, *Municipio = nullptr, *Estado = nullptr, *Telefone = nullptr, *Contato = nullptr;
};
TDados_do_Cliente Grupo_Dados_do_Cliente(vx::FieldForm &Form, vx::Field *Razao_Social, vx::Field *Municipio, vx::Field *Estado,
                                         vx::Field *Telefone, vx::Field *Contato, std::function<void()> Procurar);

// Asks "Confirma o cancelamento desta cotação?" and the reason (TfrmMotivo_Cancelamento_VD_Cotacao),
// then sends "cancelar_vd_cotacao" in the session user's name; the server's refusal is shown.
// False when nothing was sent.
bool Cancelar_Cotacao_Venda(QWidget *Dono, int ID_Cotacao_Venda);

// The customer search of the contacts (TfrmVD_Contato_Busca_Terceiro) suggesting the
// representative: the chosen third party (0 when none was chosen) and its legal name in Razao.
int Procurar_Cliente_do_Contato(QWidget *Dono, int ID_Representante, QString &Razao);

// The product search over the productive materials, with its grid: the chosen product's id
// (0 when the user chose none), its description in Descricao when given. Sugestao, when
// given, pre-fills the filters.
int Escolher_Produto_Produtivo(QWidget *Dono, const TProduto *Sugestao = nullptr, QString *Descricao = nullptr);
