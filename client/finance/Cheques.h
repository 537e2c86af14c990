#pragma once
// What the cheque windows (deposit, clearing, return) share: the cheque's number as the lists
// show it, the lists' companies, and the command sent with one "titulo" per marked row.

#include "platform/widgets/FieldForm.h"

#include <QDate>
#include <QDomDocument>
#include <QString>

#include <functional>

class QWidget;

namespace vx {
class ClientDataSet;
class DataSource;
class DBGrid;
class FormBuilder;
} // namespace vx

// The list's dataset on "dspFI_Titulo" with these fields, its value and balance shown
// "#,###,##0.00", and its read-only source.
void Preparar_Lista_de_Cheques(vx::ClientDataSet &Cheques, vx::DataSource &Fonte, std::initializer_list<vx::FieldDecl> Campos);
// The list's grid: read-only, whole rows, several marked; a column title sorts by it.
vx::DBGrid *Grade_de_Cheques(vx::FormBuilder &Form, const QString &Nome, vx::DataSource &Fonte);

// The title's number, "/" and its instalment with two digits ("1234/03"), of the titles aliased A.
QString Coluna_Numero_do_Cheque();
// The condition on A.ID_Empresa: every company of the current company's group.
QString Filtro_Empresas_do_Grupo();

// After the window's own checks: the fingerprint (Verificar_Impressao_Digital), the question
// `Pergunta` + " \rcom Data de Movimento dd/mm/yyyy ?", then `Comando` with one "titulo" per row
// marked in `Grade`, in the list's order, each with "id_titulo", "data_movimento" (`Dia`),
// "id_resp_inclusao" (the current user) and what `Campos` adds. A refusal of the server is shown
// with its text; an accepted command shows `Sucesso`. True when the server accepted it.
bool Enviar_Comando_de_Cheques(QWidget *Dono, const QString &Pergunta, const QDate &Dia, const QString &Comando, vx::DBGrid *Grade,
                               vx::ClientDataSet &Cheques, const std::function<void(QDomDocument &Titulo)> &Campos, const QString &Sucesso);
