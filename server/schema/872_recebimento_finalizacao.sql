-- The two NF-e mailboxes the finalisation's refusal of a receipt without its XML names. The
-- contracts whose scheduled deliveries a receipt's lines receive are the contracts' file (875).

ALTER TABLE CO_Parametro ADD COLUMNS (
  Email_Recebimento_NFe_1 VARCHAR(100),
  Email_Recebimento_NFe_2 VARCHAR(100)
);
