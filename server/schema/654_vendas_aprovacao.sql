-- What the sales order's approval e-mails read: the invoicing parameters' finance department
-- (logins separated by ";"), to whom the tax provision of an interstate sale to a final
-- consumer goes, and the date a delivery is planned to leave.
CREATE TABLE IF NOT EXISTS FA_Parametro (
  ID_Empresa INTEGER PRIMARY KEY,
  Responsaveis_Depto_Financeiro VARCHAR(200)
);
