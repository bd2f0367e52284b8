// Fakes of the platform services live beside this file, one pair per service.
